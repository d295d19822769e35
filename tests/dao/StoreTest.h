#pragma once

#include "dao/StoreError.h"
#include "support/Sandbox.h"

/// Runs a statement on the store's own connection, and gives each row as its values joined by "|".
QStringList query(const QString &statement);

/// Makes every such statement on the table fail from now on: `failOn("INSERT", "Moradas")`.
void failOn(const QString &statement, const QString &table, const QString &condition = "TRUE");

/// A database file that another program, an earlier version or the back office made with these statements,
/// from nothing or from that content.
QByteArray madeWith(const QStringList &statements, const QByteArray &start = {});

/// The store as one file with every committed row, as it would be sent: the log beside the file holds rows
/// too. "missing" when there is no store.
QByteArray storeAsOneFile();

/// The files of the storage directory that the store and an exchange make, but for the log that SQLite keeps
/// beside the store's file.
QStringList storageFiles();

/// One field of every record.
template <typename Record, typename Value, typename Owner>
QList<Value> each(const QList<Record> &records, Value Owner::*field)
{
    QList<Value> values;
    for (const Record &record : records)
        values << record.*field;
    return values;
}

using testing::ElementsAre;
using testing::IsEmpty;
