/*
 * Turns the cells of a bulk load into the values that statements bind. A source is first applied
 * to a table, where it settles what holds for the whole load, such as the column's index or the
 * first number of a count; the reader it returns is then called row by row. Common cells are
 * converted directly, and the rest go through `QVariant` and the `formats` functions, so both
 * routes must agree on the result. A value either owns its bytes, holds them inline or only points
 * at them.
 */
#include "dao/sql/Source.h"

#include "dao/sql/Sql.h"
#include "dao/sql/TemporaryKeys.h"
#include "formats/Amounts.h"
#include "formats/Cells.h"
#include "formats/Dates.h"

#include <QDateTime>

#include <charconv>
#include <cstring>

namespace dao {

// Copies nothing: the bytes belong to the caller and must last until the statement that binds them
// has run.
Value Value::view(QByteArrayView utf8)
{
    Value value(Kind::Text, 0, 0);
    // SQLite binds a null pointer as NULL, so an empty text needs a pointer that is not null to
    // stay a text.
    value.m_view = utf8.isNull() ? QByteArrayView("") : utf8;
    return value;
}

Value Value::shortText(QByteArrayView utf8)
{
    // Texts that do not fit inline, and empty ones, become owned values instead; a null view ends
    // up as Null.
    if (utf8.isEmpty() || utf8.size() > qsizetype(sizeof m_inline))
        return of(QString::fromUtf8(utf8));
    Value value(Kind::Text, 0, 0);
    std::memcpy(value.m_inline, utf8.data(), utf8.size());
    value.m_inlineSize = quint8(utf8.size());
    return value;
}

Value Value::of(const QVariant &variant)
{
    switch (variant.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return whole(variant.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return real(variant.toDouble());
    case QMetaType::QByteArray: {
        if (variant.toByteArray().isNull())
            return {};
        Value value(Kind::Bytes, 0, 0);
        value.m_owned = variant.toByteArray();
        return value;
    }
    // Any other type is stored as the text that `QVariant` makes of it. A null string becomes
    // Null, while an empty one stays an empty text.
    default: {
        const QString text = variant.toString();
        if (text.isNull())
            return {};
        Value value(Kind::Text, 0, 0);
        value.m_owned = text.toUtf8();
        if (value.m_owned.isNull())
            value.m_owned = QByteArray("");
        return value;
    }
    }
}

QVariant Value::toVariant() const
{
    switch (m_kind) {
    case Kind::Null:
        return {};
    case Kind::Whole:
        return qlonglong(m_whole);
    case Kind::Real:
        return m_real;
    case Kind::Text:
        return QString::fromUtf8(bytes());
    case Kind::Bytes:
        // A deep copy, so the variant may outlive bytes that were only viewed.
        return bytes().toByteArray();
    }
    return {};
}

std::strong_ordering operator<=>(const Value &a, const Value &b)
{
    using Kind = Value::Kind;
    const bool aNumber = a.m_kind == Kind::Whole || a.m_kind == Kind::Real;
    const bool bNumber = b.m_kind == Kind::Whole || b.m_kind == Kind::Real;
    if (aNumber && bNumber) {
        // Two whole numbers are compared as such, because a double cannot tell all of them apart
        // beyond 2^53.
        if (a.m_kind == Kind::Whole && b.m_kind == Kind::Whole)
            return a.m_whole <=> b.m_whole;
        // Mixed kinds meet as doubles, so 3 equals 3.0 and 2 comes before 2.5.
        const double x = a.m_kind == Kind::Whole ? double(a.m_whole) : a.m_real;
        const double y = b.m_kind == Kind::Whole ? double(b.m_whole) : b.m_real;
        return x < y   ? std::strong_ordering::less
               : y < x ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
    }
    if (a.m_kind != b.m_kind)
        return a.m_kind <=> b.m_kind;
    if (a.m_kind == Kind::Null)
        return std::strong_ordering::equal;
    // Texts go by their UTF-8 bytes, not by a locale: "Z" comes before "a", and "é", which starts
    // with 0xC3, after "z".
    const int order = a.bytes().compare(b.bytes());
    return order <=> 0;
}

namespace from {
namespace {

using formats::Table;
using Kind = Table::Cell::Kind;

/// `fast` takes the cells that need no `QVariant`, and gives nothing for the others, which `convert` takes.
template <typename Fast, typename Convert>
Source cell(const QString &column, Fast fast, Convert convert)
{
    return [=](const Table &rows) -> CellReader {
        // The column is looked up once for each table, not for each row. An empty optional from
        // `fast` means "not handled" and leads to `convert`; a Null value is a finished answer and
        // does not.
        return [fast, convert, index = rows.columnIndex(column)](const Table::Row &row) -> Value {
            const Table::Cell &cell = row.cell(index);
            if (std::optional<Value> value = fast(row, cell))
                return std::move(*value);
            return Value::of(convert(row.at(index)));
        };
    };
}

/// A number cell as a double; nothing for any other.
std::optional<double> numberIn(const Table::Cell &cell)
{
    switch (cell.kind) {
    case Kind::Whole:
        return double(cell.whole);
    case Kind::Real:
        return cell.real;
    case Kind::Flag:
        return cell.flag ? 1 : 0;
    default:
        return std::nullopt;
    }
}

/// The calendar day of a date cell as it was written; nothing for any other cell.
std::optional<QDate> dayIn(const Table::Cell &cell)
{
    if (cell.kind != Kind::Date)
        return std::nullopt;
    constexpr qint64 msecsADay = 24 * 3600 * 1000;
    // The offset, in seconds, is added before the day is cut off: 23:30 with an offset of 3600
    // falls on the next day.
    const qint64 local = cell.msecs + qint64(cell.offset) * 1000;
    // Division truncates towards zero, so times before 1970 are shifted to round down: -1 ms gives
    // day -1, 31 December 1969, where a plain division would give day 0.
    const qint64 days = local >= 0 ? local / msecsADay : (local - msecsADay + 1) / msecsADay;
    return QDate(1970, 1, 1).addDays(days);
}

/// Writes a number of one or two digits, with a leading zero when `padded`.
char *writePart(char *out, int number, bool padded)
{
    // Holds for 0 to 99 only: 7 becomes "07" when padded and "7" when not, and 12 is the same
    // either way.
    if (padded || number >= 10)
        *out++ = char('0' + number / 10);
    *out++ = char('0' + number % 10);
    return out;
}

/// Writes the year, month and day as `write` does, the month and day with leading zeros when `padded`, for
/// the years of four digits.
Source date(const QString &column, QString (*write)(QDate), bool padded)
{
    return cell(
        column,
        [write, padded](const Table::Row &, const Table::Cell &cell) -> std::optional<Value> {
            const auto day = dayIn(cell);
            if (!day)
                return std::nullopt;
            int year = 0, month = 0, dayOfMonth = 0;
            day->getDate(&year, &month, &dayOfMonth);
            // A day that is not valid reads as year 0, so it is left to `write` as well.
            if (year < 1000 || year > 9999)
                return Value::of(write(*day));
            char text[16];
            // The year goes out as two padded halves, so 2005 is 20 and 05. The whole is
            // "2005-03-09" when padded and "2005-3-9" when not, at most 10 characters.
            char *end = writePart(text, year / 100, true);
            end = writePart(end, year % 100, true);
            *end++ = '-';
            end = writePart(end, month, padded);
            *end++ = '-';
            end = writePart(end, dayOfMonth, padded);
            return Value::shortText(QByteArrayView(text, end));
        },
        [write](const QVariant &value) { return write(formats::cellDate(value)); });
}

} // namespace

Source text(const QString &column)
{
    return cell(
        column,
        [](const Table::Row &row, const Table::Cell &cell) -> std::optional<Value> {
            // Points into the row's own text, which must therefore last until the value is bound
            // and run.
            if (cell.kind == Kind::Text)
                return Value::view(row.text(cell));
            // A missing text is stored as an empty one, not as NULL.
            if (cell.kind == Kind::Null)
                return Value::view("");
            // As Qt writes a whole number or a flag as text.
            if (cell.kind == Kind::Whole) {
                // Room enough for any 64-bit number, which takes 20 characters at most with its
                // sign.
                char digits[24];
                const auto written = std::to_chars(std::begin(digits), std::end(digits), cell.whole);
                return Value::shortText(QByteArrayView(digits, written.ptr));
            }
            if (cell.kind == Kind::Flag)
                return Value::shortText(cell.flag ? "true" : "false");
            return std::nullopt;
        },
        formats::cellText);
}

Source number(const QString &column)
{
    return cell(
        column,
        [](const Table::Row &, const Table::Cell &cell) -> std::optional<Value> {
            // Unlike a price, a missing number stays NULL, and so does a text that `cellNumber`
            // cannot read.
            if (cell.kind == Kind::Null)
                return Value();
            if (const auto number = numberIn(cell))
                return Value::real(*number);
            return std::nullopt;
        },
        [](const QVariant &value) {
            const std::optional<double> number = formats::cellNumber(value);
            return number ? QVariant(*number) : QVariant();
        });
}

Source price(const QString &column)
{
    return cell(
        column,
        [](const Table::Row &, const Table::Cell &cell) -> std::optional<Value> {
            // A price is never NULL: an empty or unreadable cell counts as 0.
            if (cell.kind == Kind::Null)
                return Value::real(0);
            if (const auto number = numberIn(cell))
                return Value::real(formats::roundToCents(*number));
            return std::nullopt;
        },
        [](const QVariant &value) { return formats::roundToCents(formats::cellNumber(value).value_or(0)); });
}

Source paddedDate(const QString &column)
{
    return date(column, formats::paddedDate, true);
}

Source plainDate(const QString &column)
{
    return date(column, formats::plainDate, false);
}

Source constant(int value)
{
    return [value](const Table &) -> CellReader {
        return [value](const Table::Row &) { return Value::whole(value); };
    };
}

Source counter(std::function<int()> first)
{
    return [first](const Table &) -> CellReader {
        // `first` is asked when the source is applied to a table, not when the source is made. The
        // reader then keeps its own count, so a first of 5 gives 5, 6, 7, and applying the source
        // again asks anew.
        return [next = first()](const Table::Row &) mutable { return Value::whole(next++); };
    };
}

Source nextId(const QString &table)
{
    return counter([table] {
        // An empty table starts at 0, and one whose highest id is 41 at 42. The query runs once,
        // before the first row is read, so ids added later by other means are not taken into
        // account.
        return countedKey(Sql("SELECT ifnull(max(id) + 1, 0) FROM " + table).value().toDouble());
    });
}

Source row(std::function<QVariant(const Table::Row &)> reader)
{
    // For values that need the whole row rather than one cell; each one passes through `QVariant`,
    // with no direct route.
    return [reader](const Table &) -> CellReader {
        return [reader](const Table::Row &row) { return Value::of(reader(row)); };
    };
}

} // namespace from
} // namespace dao
