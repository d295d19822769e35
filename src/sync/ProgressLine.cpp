/*
 * Shows each line through one callback, and lets a one-second timer put a count of the seconds
 * since the last start in its place.
 */
#include "sync/ProgressLine.h"

#include "Classes/Traducoes.h"

#include <QTimer>

namespace synchronisation {

ProgressLine::ProgressLine(Show show) : m_show(std::move(show)), m_clock(std::make_unique<QTimer>())
{
    m_clock->setTimerType(Qt::PreciseTimer);
    m_clock->setInterval(1000);
    // The counted text goes to the callback but not into m_told, so told() still gives the work's
    // line.
    QObject::connect(m_clock.get(), &QTimer::timeout, m_clock.get(), [this] { m_show(counted()); });
}

ProgressLine::~ProgressLine() = default;

void ProgressLine::tell(const QString &line)
{
    if (line == m_told && m_clock->isActive())
        return;
    m_told = line;
    m_show(line);
    start("trad.AguardandoServidor");
}

void ProgressLine::say(const QString &line)
{
    stop();
    m_told = line;
    m_show(line);
}

void ProgressLine::count(const char *key)
{
    start(key);
    m_told = counted();
    m_show(m_told);
}

void ProgressLine::stop()
{
    m_clock->stop();
}

void ProgressLine::start(const char *key)
{
    m_key = key;
    m_since.start();
    m_clock->start();
}

// At 2400 ms this gives 2900 / 1000 = 2, at 2600 ms 3100 / 1000 = 3.
QString ProgressLine::counted() const
{
    // To the nearest second, as the window's thread may handle the timer a little after its time.
    return Traduz(m_key).arg(Traducoes::locale().toString((m_since.elapsed() + 500) / 1000));
}

} // namespace synchronisation
