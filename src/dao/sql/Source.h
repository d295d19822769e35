#pragma once

#include "formats/Table.h"

#include <functional>

namespace dao {

/// Gives a column's value for one of the back office's rows.
using CellReader = std::function<QVariant(const formats::Table::Row &)>;
/// Where a bulk load takes a column's values from. It is asked once for each answer.
using Source = std::function<CellReader(const formats::Table &)>;

namespace from {

/// A missing text is stored as the empty one.
Source text(const QString &column);
/// A missing number is stored as null.
Source number(const QString &column);
/// Rounded to cents. A missing price is stored as 0.
Source price(const QString &column);
/// With and without leading zeros. A missing date is stored as the empty text.
Source paddedDate(const QString &column);
Source plainDate(const QString &column);

Source constant(int value);
/// Counts the rows of the answer, from what `first` gives when the load begins.
Source counter(std::function<int()> first);
/// Counts on from the table's highest `id`, or from 0.
Source nextId(const QString &table);
/// For a value made of several cells.
Source row(CellReader reader);

} // namespace from
} // namespace dao
