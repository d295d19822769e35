#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <QUrl>
#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <memory>

/// A device of the test's own: empty directories, a clock that stands still, and a process that has just
/// started.
class Sandbox : public testing::Test
{
protected:
    Sandbox();
    ~Sandbox() override;

    /// Forgets everything that is not in a file, as ending the process and starting it again would.
    static void restartProcess();

    /// Waits until the service clients that are gone have no call under way any more.
    static void waitForCallsToEnd();

    QDateTime now{QDate(2025, 3, 12), QTime(10, 30)};
    QList<QUrl> openedLinks;
    bool exited = false;

private:
    QTemporaryDir m_root;
};

/// Runs the event loop until the condition holds. False when it still does not after a generous while.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition);

/// Waits until the condition holds and then until what follows the work given to the worker so far has run
/// on the window's thread: a condition on the store holds once the worker commits, before the window hears.
[[nodiscard]] bool waitUntilStored(const std::function<bool()> &condition);

/// Holds the worker up, once it has begun to, until the promise given is kept: the work given to it meanwhile
/// waits, and the window's thread goes on.
[[nodiscard]] std::shared_ptr<std::promise<void>> holdWorker();

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QDate &date, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);
