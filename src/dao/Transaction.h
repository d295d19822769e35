#pragma once

#include <QtGlobal>

namespace dao {

/// Makes several operations of the store one: unless `commit` is reached, all of them are undone.
/// Transactions nest, and only the outermost commit reaches the file. Do not return to the event loop
/// while one is open.
class Transaction
{
public:
    Transaction();
    ~Transaction();

    void commit();
    /// Writes what the transaction has changed so far to the disk, without committing it, so that a commit
    /// that the disk would refuse is known beforehand: changes may otherwise stay in memory until the commit.
    /// Throws as the commit would.
    static void writeOut();

private:
    Q_DISABLE_COPY_MOVE(Transaction)

    bool m_outermost;
    bool m_committed = false;
};

} // namespace dao
