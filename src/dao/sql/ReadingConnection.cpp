/*
 * Gives each instance its own read-only handle on the store's file; statements are prepared afresh
 * on it, never through the kept ones, which belong to the thread's shared connection.
 */
#include "dao/sql/ReadingConnection.h"

#include "dao/GlobalDAO.h"
#include "dao/sql/Connection.h"
#include "dao/sql/NativeStatement.h"
#include "dao/sql/Sql.h"

#include <sqlite3.h>

namespace dao {

ReadingConnection::ReadingConnection()
    : m_connection(openConnection(GlobalDAO::databasePath(), Access::ReadOnly))
{
}

ReadingConnection::~ReadingConnection()
{
    sqlite3_close_v2(m_connection);
}

void ReadingConnection::forEachRow(const Sql &statement, const std::function<void(sqlite3_stmt *)> &read)
{
    // Finalized on return or on a throw, so no statement outlives the connection.
    NativeStatement native(m_connection, statement.statement());
    native.bind(statement.values());
    native.run(read);
}

} // namespace dao
