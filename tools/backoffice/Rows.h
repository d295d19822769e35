#pragma once

#include "formats/Table.h"

#include <QDateTime>

/// Making and searching the tables of a book.
namespace backoffice {

/// Adds a row, widening an int to the qlonglong that a table holds.
void append(formats::Table &table, QVariantList cells);

formats::Table tableOf(const QStringList &columns, const QList<QVariantList> &rows);

QVariantList cellsOf(const formats::Table &table, const formats::Table::Row &row);

/// The rows whose cell in that column reads as the text.
formats::Table where(const formats::Table &table, const QString &column, const QString &text);

QStringList textsOf(const formats::Table &table, const QString &column);

/// Sets cells of the row that has their value in the key column, adding that row when there is none.
void put(formats::Table &table, const QString &keyColumn, const QVariantHash &cells);

/// A day as the back office writes it: with Portugal's offset, which is an hour in the summer months.
QDateTime serverTime(QDate day, QTime time = {0, 0});

} // namespace backoffice
