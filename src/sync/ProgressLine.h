#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

namespace synchronisation {

/// The line that tells how far a long work has come, for a screen to show. The work tells its own lines; once
/// the shown line has stood for a second, because the work waits for the server to take in a request or to
/// make and send its answer, or for a large answer to come and be read, the line says so instead, with the
/// seconds waited since the work's last line, each second, until the work's next line takes over. Its clock
/// is a precise timer, as a coarse one may go off a twentieth of its interval late, or early. For the
/// window's thread.
class ProgressLine
{
public:
    using Show = std::function<void(const QString &line)>;

    explicit ProgressLine(Show show);
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    /// The work's own line, shown at once. The same line again is no news, and the seconds waited go on.
    void tell(const QString &line);
    /// Shows a line of work done here that waits for nothing, and stands until the next.
    void say(const QString &line);
    /// Shows the text of `key`, with the seconds from now in it, each second from now, for work that has no
    /// measure of its own. It is the work's last line from then on.
    void count(const char *key);
    /// The work waits for nothing any more, or for the user: the line stays as it is until the next one.
    void stop();

    /// The last line that the work told, which the line that it waits shows in place of.
    const QString &told() const { return m_told; }

private:
    void start(const char *key);
    QString counted() const;

    Show m_show;
    QString m_told;
    const char *m_key = nullptr;
    QElapsedTimer m_since;
    std::unique_ptr<QTimer> m_clock;
};

} // namespace synchronisation
