#include "dao/sql/NativeStatement.h"

#include "dao/GlobalDAO.h"
#include "dao/StoreError.h"

#include <QCache>
#include <QScopeGuard>
#include <sqlite3.h>

namespace dao {
namespace {

/// By their text, while the connection that they were prepared on is open: reads of lists are asked again
/// and again, and a long download loads its table an answer at a time.
QCache<QString, NativeStatement> &keptStatements()
{
    constexpr int kept = 250;
    static thread_local QCache<QString, NativeStatement> statements(kept);
    return statements;
}

/// Counts the closings of the thread's connection, so that a statement that was running as it closed is not
/// kept for the next one.
thread_local unsigned connectionsClosed = 0;

} // namespace

std::unique_ptr<NativeStatement> NativeStatement::take(const QString &text)
{
    std::unique_ptr<NativeStatement> statement(keptStatements().take(text));
    return statement ? std::move(statement) : std::unique_ptr<NativeStatement>(new NativeStatement(text));
}

void NativeStatement::keep(std::unique_ptr<NativeStatement> statement)
{
    if (statement->m_generation != connectionsClosed)
        return;
    const QString text = statement->m_text;
    keptStatements().insert(text, statement.release());
}

void NativeStatement::forgetAll()
{
    keptStatements().clear();
    ++connectionsClosed;
}

NativeStatement::NativeStatement(QString text) : NativeStatement(GlobalDAO::sqlConnection(), std::move(text))
{
}

NativeStatement::NativeStatement(sqlite3 *connection, QString text)
    : m_text(std::move(text)), m_connection(connection), m_generation(connectionsClosed)
{
    const QByteArray utf8 = m_text.toUtf8();
    const char *rest = nullptr;
    if (const int status =
            sqlite3_prepare_v2(m_connection, utf8.constData(), int(utf8.size()), &m_statement, &rest);
        status != SQLITE_OK) {
        const QString error = sqlite3_errmsg(m_connection);
        const int code = sqlite3_extended_errcode(m_connection);
        sqlite3_finalize(m_statement);
        // Preparing reads the file's schema, and with it the log, which may fail as any read or write does.
        if ((status & 0xff) != SQLITE_ERROR)
            throw StoreError(error, StoreError::causeOf(code));
        throw SchemaMismatch(error);
    }
    // SQLite prepares the first statement of a text and leaves the rest, which would then never run.
    if (!m_statement || !QByteArrayView(rest, utf8.constData() + utf8.size()).trimmed().isEmpty()) {
        sqlite3_finalize(m_statement);
        throw SchemaMismatch("not one statement: " + m_text);
    }
}

NativeStatement::~NativeStatement()
{
    sqlite3_finalize(m_statement);
}

void NativeStatement::bind(const QVariantList &values)
{
    for (int place = 1; const QVariant &value : values) {
        if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull())
            || (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull())) {
            check(sqlite3_bind_null(m_statement, place++));
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::Bool:
            check(sqlite3_bind_int(m_statement, place++, value.toInt()));
            break;
        case QMetaType::Double:
            check(sqlite3_bind_double(m_statement, place++, value.toDouble()));
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
            check(sqlite3_bind_int64(m_statement, place++, value.toLongLong()));
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            check(sqlite3_bind_blob(m_statement, place++, bytes.constData(), int(bytes.size()),
                                    SQLITE_TRANSIENT));
            break;
        }
        default: {
            const QString text = value.toString();
            check(sqlite3_bind_text16(m_statement, place++, text.utf16(), int(text.size() * sizeof(QChar)),
                                      SQLITE_TRANSIENT));
        }
        }
    }
}

void NativeStatement::bind(std::span<const Value> values)
{
    for (int place = 1; const Value &value : values) {
        switch (value.kind()) {
        case Value::Kind::Null:
            check(sqlite3_bind_null(m_statement, place++));
            break;
        case Value::Kind::Whole:
            check(sqlite3_bind_int64(m_statement, place++, value.whole()));
            break;
        case Value::Kind::Real:
            check(sqlite3_bind_double(m_statement, place++, value.real()));
            break;
        case Value::Kind::Text:
            check(sqlite3_bind_text(m_statement, place++, value.bytes().data(), int(value.bytes().size()),
                                    SQLITE_STATIC));
            break;
        case Value::Kind::Bytes:
            check(sqlite3_bind_blob(m_statement, place++, value.bytes().data(), int(value.bytes().size()),
                                    SQLITE_STATIC));
            break;
        }
    }
}

void NativeStatement::run(const std::function<void(sqlite3_stmt *)> &read)
{
    const auto reset = qScopeGuard([this] { sqlite3_reset(m_statement); });
    int status;
    while ((status = sqlite3_step(m_statement)) == SQLITE_ROW) {
        if (read)
            read(m_statement);
    }
    if (status != SQLITE_DONE)
        fail();
}

void NativeStatement::check(int status)
{
    if (status != SQLITE_OK)
        fail();
}

void NativeStatement::fail()
{
    const StoreError error(sqlite3_errmsg(m_connection),
                           StoreError::causeOf(sqlite3_extended_errcode(m_connection)));
    // A statement left half run would hold its lock on the file.
    sqlite3_reset(m_statement);
    throw error;
}

} // namespace dao
