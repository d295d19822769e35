#include "services/soap/Values.h"

#include "formats/Xml.h"
#include "services/soap/Fault.h"
#include "services/soap/Messages.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace soap {

namespace {

using Parsed = std::optional<QVariant>;

/// Several times quicker than Qt's conversions, and most cells of a large table are numbers.
template <typename Number>
std::optional<Number> readNumber(QStringView text)
{
    QVarLengthArray<char, 64> digits;
    for (const QChar character : text.startsWith('+') ? text.mid(1) : text)
        digits.append(character.toLatin1());
    Number number{};
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), number);
    return error == std::errc() && end == digits.cend() ? std::optional(number) : std::nullopt;
}

/// No amount is infinite or not a number: such a one is refused as any bad number is.
Parsed readReal(QStringView text)
{
    const auto number = readNumber<double>(text);
    if (!number || !std::isfinite(*number))
        return {};
    return QVariant(*number);
}

/// A whole number too large for 64 bits is one that no column holds. Of texts and of bytes alike.
template <typename View>
bool isWholeOutOfRange(View text)
{
    const View digits = text.startsWith('-') || text.startsWith('+') ? text.sliced(1) : text;
    return !digits.isEmpty() && std::ranges::all_of(digits, [](auto c) { return c >= '0' && c <= '9'; });
}

Parsed readWhole(QStringView text)
{
    const auto number = readNumber<qlonglong>(text);
    if (number)
        return QVariant(*number);
    return isWholeOutOfRange(text) ? Parsed() : readReal(text);
}

Parsed readFlag(QStringView text)
{
    if (text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0)
        return QVariant(true);
    if (text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0)
        return QVariant(false);
    return {};
}

/// "2026-03-02T10:45:12.5+01:00", with or without the time and the offset. Qt's own reader is slower, rounds
/// a fraction up into the next day, and takes a date without an offset for the device's local time.
Parsed readDate(QStringView text)
{
    constexpr QStringView day = u"yyyy-mm-dd", dayAndTime = u"yyyy-mm-ddThh:mm:ss", zone = u"+hh:mm";
    if (text.size() < day.size())
        return {};
    const auto pair = [text](qsizetype at) { return text[at].digitValue() * 10 + text[at + 1].digitValue(); };

    const QDate date(pair(0) * 100 + pair(2), pair(5), pair(8));
    const bool hasTime = text.size() >= dayAndTime.size() && text[day.size()] == 'T';
    const QTime time = hasTime ? QTime(pair(11), pair(14), pair(17)) : QTime(0, 0);

    int offset = 0;
    if (const qsizetype at = text.size() - zone.size();
        at >= day.size() && (text[at] == '+' || text[at] == '-'))
        offset = (text[at] == '-' ? -60 : 60) * (pair(at + 1) * 60 + pair(at + 4));

    return date.isValid() ? Parsed(QDateTime(date, time, Qt::OffsetFromUTC, offset)) : Parsed();
}

Parsed parse(ValueType type, QStringView text)
{
    switch (type) {
    case ValueType::Whole:
        return readWhole(text);
    case ValueType::Real:
        return readReal(text);
    case ValueType::Flag:
        return readFlag(text);
    case ValueType::Date:
        return readDate(text);
    default:
        return QVariant(text.isEmpty() ? QString("") : text.toString());
    }
}

/// A slice at a time, so that a whole database is not in memory a third time.
void writeBytes(QByteArray &xml, ValueType type, const QByteArray &bytes)
{
    constexpr qsizetype sliceSize = 3 << 14; // Base64 pads anything but a multiple of 3.
    for (qsizetype at = 0; at < bytes.size(); at += sliceSize) {
        const QByteArray slice = bytes.mid(at, sliceSize);
        xml += type == ValueType::Hex ? slice.toHex() : slice.toBase64();
    }
}

bool isBlank(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

/// A number of at most 15 digits, with or without decimals, which most numbers of a table are. Its digits as
/// a whole number and the power of ten to divide them by are both exact, so their quotient is the nearest
/// double, as the standard reader gives it, only several times quicker. Nothing for any other form.
std::optional<double> readPlainDecimal(QByteArrayView text)
{
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int maxDigits = 15;
    const char *at = text.begin();
    const bool negative = at != text.end() && *at == '-';
    if (negative)
        ++at;
    qint64 digits = 0;
    int count = 0;
    int decimals = -1; ///< None before the point.
    for (; at != text.end(); ++at) {
        if (*at >= '0' && *at <= '9') {
            // Counted before it is added, so that a long number never overflows the whole one.
            if (++count > maxDigits)
                return std::nullopt;
            digits = digits * 10 + (*at - '0');
            decimals += decimals >= 0;
        } else if (*at == '.' && decimals < 0 && count > 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || decimals == 0)
        return std::nullopt;
    const double number = double(digits) / powersOfTen[qMax(decimals, 0)];
    return negative ? -number : number;
}

template <typename Number>
std::optional<Number> readNumber(QByteArrayView text)
{
    if (text.startsWith('+'))
        text = text.sliced(1);
    if constexpr (std::is_same_v<Number, double>) {
        if (const std::optional<double> number = readPlainDecimal(text))
            return number;
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.cbegin(), text.cend(), number);
    return error == std::errc() && end == text.cend() ? std::optional(number) : std::nullopt;
}

int digit(char character)
{
    return character >= '0' && character <= '9' ? character - '0' : -1;
}

/// As `readDate`, into a cell.
bool readDate(formats::Table::Cell &cell, QByteArrayView text)
{
    constexpr qsizetype day = 10, dayAndTime = 19, zone = 6;
    if (text.size() < day)
        return false;
    const auto pair = [text](qsizetype at) { return digit(text[at]) * 10 + digit(text[at + 1]); };

    const QDate date(pair(0) * 100 + pair(2), pair(5), pair(8));
    const bool hasTime = text.size() >= dayAndTime && text[day] == 'T';
    const QTime time = hasTime ? QTime(pair(11), pair(14), pair(17)) : QTime(0, 0);

    int offset = 0;
    if (const qsizetype at = text.size() - zone; at >= day && (text[at] == '+' || text[at] == '-'))
        offset = (text[at] == '-' ? -60 : 60) * (pair(at + 1) * 60 + pair(at + 4));
    if (!date.isValid())
        return false;
    cell.kind = formats::Table::Cell::Kind::Date;
    constexpr int maxOffset = 14 * 3600;
    if (std::abs(offset) > maxOffset) {
        const QDateTime moment(date, time, Qt::OffsetFromUTC, offset);
        cell.msecs = moment.toMSecsSinceEpoch();
        cell.offset = moment.offsetFromUtc();
        return true;
    }
    // As QDateTime would count it, without making one for each of thousands of cells.
    constexpr qint64 epochDay = 2440588, msecsADay = 86'400'000;
    const int sinceMidnight = time.isValid() ? time.msecsSinceStartOfDay() : 0;
    cell.msecs = (date.toJulianDay() - epochDay) * msecsADay + sinceMidnight - qint64(offset) * 1000;
    cell.offset = offset;
    return true;
}

bool parse(formats::Table &table, formats::Table::Cell &cell, ValueType type, QByteArrayView text)
{
    using Kind = formats::Table::Cell::Kind;
    switch (type) {
    case ValueType::Whole:
        if (const auto whole = readNumber<qint64>(text)) {
            cell.kind = Kind::Whole;
            cell.whole = *whole;
            return true;
        }
        // Too large for 64 bits.
        if (isWholeOutOfRange(text))
            return false;
        [[fallthrough]];
    case ValueType::Real:
        // No amount is infinite or not a number: such a one is refused as any bad number is.
        if (const auto real = readNumber<double>(text); real && std::isfinite(*real)) {
            cell.kind = Kind::Real;
            cell.real = *real;
            return true;
        }
        return false;
    case ValueType::Flag:
        // Mostly written as the schema's own words are, which costs less to compare than any case.
        if (text == "1" || text == "true" || text.compare("true", Qt::CaseInsensitive) == 0) {
            cell.kind = Kind::Flag;
            cell.flag = true;
            return true;
        }
        if (text == "0" || text == "false" || text.compare("false", Qt::CaseInsensitive) == 0) {
            cell.kind = Kind::Flag;
            cell.flag = false;
            return true;
        }
        return false;
    case ValueType::Date:
        return readDate(cell, text);
    case ValueType::Base64:
    case ValueType::Hex:
        if (const QVariant bytes = readBytes(type, text.toByteArray()); bytes.isValid())
            table.setBytes(cell, bytes.toByteArray());
        return true;
    default:
        table.setText(cell, text);
        return true;
    }
}

} // namespace

ValueType valueTypeNamed(const QString &name)
{
    using enum ValueType;
    static const QHash<QString, ValueType> types = {{"byte", Whole},
                                                    {"short", Whole},
                                                    {"int", Whole},
                                                    {"long", Whole},
                                                    {"unsignedByte", Whole},
                                                    {"unsignedShort", Whole},
                                                    {"unsignedInt", Whole},
                                                    {"unsignedLong", Whole},
                                                    {"integer", Whole},
                                                    {"positiveInteger", Whole},
                                                    {"nonNegativeInteger", Whole},
                                                    {"decimal", Real},
                                                    {"double", Real},
                                                    {"float", Real},
                                                    {"boolean", Flag},
                                                    {"date", Date},
                                                    {"dateTime", Date},
                                                    {"base64Binary", Base64},
                                                    {"hexBinary", Hex}};
    return types.value(name, Text);
}

QVariant readValue(ValueType type, QStringView text)
{
    if (type != ValueType::Text) {
        text = text.trimmed();
        if (text.isEmpty())
            return {};
    }
    constexpr qsizetype quotedLength = 40;
    Parsed value = parse(type, text);
    if (!value)
        throw Fault::badAnswer("trad.ValorDeOutroTipo", text.left(quotedLength).toString());
    return std::move(*value);
}

void readValue(formats::Table &table, formats::Table::Cell &cell, ValueType type, QByteArrayView text)
{
    if (type != ValueType::Text) {
        text = trimmed(text);
        if (text.isEmpty())
            return;
    }
    constexpr qsizetype quotedLength = 40;
    if (!parse(table, cell, type, text))
        throw Fault::badAnswer("trad.ValorDeOutroTipo",
                               QString::fromUtf8(text.first(qMin(text.size(), quotedLength))));
}

QVariant readBytes(ValueType type, QByteArray encoded)
{
    encoded.removeIf([](char character) { return uchar(character) <= ' '; });
    if (encoded.isEmpty())
        return {};
    if (type == ValueType::Hex)
        return QByteArray::fromHex(encoded);
    const auto bytes =
        QByteArray::fromBase64Encoding(std::move(encoded), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        throw Fault::badAnswer("trad.BytesInvalidos");
    return *bytes;
}

void writeValue(QByteArray &xml, ValueType type, const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        writeBytes(xml, type, value.toByteArray());
    else if (value.typeId() == QMetaType::Bool && type == ValueType::Whole)
        xml += QByteArray::number(value.toInt());
    else
        xml += formats::escapeXml(value.toString()).toUtf8();
}

} // namespace soap
