#include "dao/sql/Source.h"

#include "dao/sql/Sql.h"
#include "formats/Amounts.h"
#include "formats/Cells.h"
#include "formats/Dates.h"

namespace dao::from {
namespace {

using formats::Table;

template <typename Convert>
Source cell(const QString &column, Convert convert)
{
    return [=](const Table &rows) -> CellReader {
        return [convert, index = rows.columnIndex(column)](const Table::Row &row) -> QVariant {
            return convert(row.at(index));
        };
    };
}

} // namespace

Source text(const QString &column)
{
    return cell(column, formats::cellText);
}

Source number(const QString &column)
{
    return cell(column, [](const QVariant &value) {
        const std::optional<double> number = formats::cellNumber(value);
        return number ? QVariant(*number) : QVariant();
    });
}

Source price(const QString &column)
{
    return cell(column, [](const QVariant &value) {
        return formats::roundToCents(formats::cellNumber(value).value_or(0));
    });
}

Source paddedDate(const QString &column)
{
    return cell(column, [](const QVariant &value) { return formats::paddedDate(formats::cellDate(value)); });
}

Source plainDate(const QString &column)
{
    return cell(column, [](const QVariant &value) { return formats::plainDate(formats::cellDate(value)); });
}

Source constant(int value)
{
    return row([value](const Table::Row &) { return value; });
}

Source counter(std::function<int()> first)
{
    return [first](const Table &) -> CellReader {
        return [next = first()](const Table::Row &) mutable { return next++; };
    };
}

Source nextId(const QString &table)
{
    return counter([table] { return Sql("SELECT max(id) + 1 FROM " + table).toInt(); });
}

Source row(CellReader reader)
{
    return [reader](const Table &) { return reader; };
}

} // namespace dao::from
