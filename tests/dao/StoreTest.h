#pragma once

#include "dao/StoreError.h"
#include "formats/Table.h"
#include "support/Sandbox.h"

/// Runs a statement on the store's own connection, and gives each row as its values joined by "|".
QStringList query(const QString &statement);

/// Makes every such statement on the table fail from now on: `failOn("INSERT", "Moradas")`.
void failOn(const QString &statement, const QString &table, const QString &condition = "TRUE");

/// One field of every record.
template <typename Record, typename Value, typename Owner>
QList<Value> each(const QList<Record> &records, Value Owner::*field)
{
    QList<Value> values;
    for (const Record &record : records)
        values << record.*field;
    return values;
}

/// A row in which every cell holds its column's name, or a number from 1 for a name marked with "#": what a
/// load stores then shows where each value came from.
formats::Table selfNamedRow(const QString &columns);

using testing::ElementsAre;
using testing::IsEmpty;
