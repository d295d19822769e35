#pragma once

#include "formats/Table.h"

#include <functional>

namespace dao {

/// A value of a bulk load as it is bound: a text in UTF-8, which may be a view into the answer it came in.
class Value
{
public:
    enum class Kind : quint8 { Null, Whole, Real, Text, Bytes };

    Value() = default;
    static Value whole(qint64 number) { return Value(Kind::Whole, number, 0); }
    static Value real(double number) { return Value(Kind::Real, 0, number); }
    /// Valid while the table that holds the text lives unchanged.
    static Value view(QByteArrayView utf8);
    /// As Qt would bind the value: an unset text as null, any type that is no number as its text.
    static Value of(const QVariant &value);

    Kind kind() const { return m_kind; }
    qint64 whole() const { return m_whole; }
    double real() const { return m_real; }
    /// A short text of its own, such as a date, held without an allocation.
    static Value shortText(QByteArrayView utf8);

    QByteArrayView bytes() const
    {
        return m_inlineSize ? QByteArrayView(m_inline, m_inlineSize) : m_owned.isNull() ? m_view : m_owned;
    }
    /// A key without which a row cannot be stored: a null or an empty text.
    bool isMissing() const { return m_kind == Kind::Null || (m_kind == Kind::Text && bytes().isEmpty()); }
    QVariant toVariant() const;

    /// Values of one column are all of one kind, or null, which comes first.
    friend std::strong_ordering operator<=>(const Value &a, const Value &b);
    friend bool operator==(const Value &a, const Value &b) { return (a <=> b) == 0; }

private:
    Value(Kind kind, qint64 whole, double real) : m_kind(kind), m_whole(whole), m_real(real) {}

    Kind m_kind = Kind::Null;
    qint64 m_whole = 0;
    double m_real = 0;
    quint8 m_inlineSize = 0;
    char m_inline[15] = {};
    QByteArrayView m_view;
    QByteArray m_owned;
};

/// Gives a column's value for one of the back office's rows.
using CellReader = std::function<Value(const formats::Table::Row &)>;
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
Source row(std::function<QVariant(const formats::Table::Row &)> reader);

} // namespace from
} // namespace dao
