#pragma once

#include "dao/sql/Source.h"

#include <QVariantList>

#include <functional>
#include <memory>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

/// A statement prepared through SQLite itself, on the store's shared connection unless it is given another.
class NativeStatement
{
public:
    /// The statement of that text kept from an earlier use, or else a new one. Throws `SchemaMismatch` when
    /// it does not fit the schema, or when the text holds more or less than one statement, and `StoreError`
    /// when the file cannot be read to prepare it.
    static std::unique_ptr<NativeStatement> take(const QString &text);
    /// Keeps it for the next use of its text. A statement that failed is not given back, so that it holds no
    /// lock on the file.
    static void keep(std::unique_ptr<NativeStatement> statement);
    /// Before the connection goes, which it cannot while a statement prepared on it is kept.
    static void forgetAll();

    /// On another connection than the store's own, to be used and dropped on the spot.
    NativeStatement(sqlite3 *connection, QString text);
    NativeStatement(const NativeStatement &) = delete;
    NativeStatement &operator=(const NativeStatement &) = delete;
    ~NativeStatement();

    /// A null as a null, whole numbers, reals, bytes as a blob, and anything else as its text.
    void bind(const QVariantList &values);
    /// Texts and bytes are bound where they lie, so they must last until the statement has run.
    void bind(std::span<const Value> values);
    /// Runs the statement to its end, gives each row it reads to `read`, and resets it for the next run.
    void run(const std::function<void(sqlite3_stmt *)> &read = {});

private:
    explicit NativeStatement(QString text);
    void check(int status);
    [[noreturn]] void fail();

    QString m_text;
    sqlite3 *m_connection;
    sqlite3_stmt *m_statement = nullptr;
    unsigned m_generation;
};

} // namespace dao
