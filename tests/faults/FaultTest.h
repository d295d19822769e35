#pragma once

#include "sync/SyncTest.h"

#include <csignal>
#include <sys/resource.h>

/// A device with unsent records of every kind, and a small back office that has seen none of them.
class FaultTest : public SyncTest
{
protected:
    /// How many records there are for each of the `uploads`.
    static inline const QList<qsizetype> made = {1, 1, 1, 2};

    FaultTest() { startOver(); }

    /// Leaves the screen, and waits for the calls under way.
    void settle();
    /// Settles, and then puts the device and the back office back as they began.
    void startOver();
    /// A general synchronisation with the documents. Whether it came to its report.
    bool synchroniseFully();

    /// The file is sound, and every record is there.
    static void expectRecordsStored();
    /// The same, and each is flagged unless the back office has it.
    void expectNothingLost();
    /// The next synchronisation completes, and leaves the back office with that many records.
    void expectRecovery(const QList<qsizetype> &expected = made);

private:
    const Book m_book = makeBook(
        {.clients = 32, .articles = 44, .documents = 4, .openItems = 3, .appointments = 2, .orders = 3});
    QByteArray m_file;
};

/// While it lives, the process cannot write any file past that offset. Each attempt raises SIGXFSZ, and then
/// fails.
class WriteLimit
{
public:
    explicit WriteLimit(rlim_t bytes, void (*onAttempt)(int) = SIG_IGN);
    ~WriteLimit();

private:
    rlimit m_limit;
    void (*m_handler)(int);
};
