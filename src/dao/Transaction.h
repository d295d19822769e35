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

private:
    Q_DISABLE_COPY_MOVE(Transaction)

    bool m_outermost;
    bool m_committed = false;
};

} // namespace dao
