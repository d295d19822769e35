#include "services/soap/Values.h"

#include "formats/Xml.h"
#include "services/soap/Fault.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>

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

Parsed readReal(QStringView text)
{
    const auto number = readNumber<double>(text);
    if (!number)
        return {};
    return std::isfinite(*number) ? QVariant(*number) : QVariant();
}

Parsed readWhole(QStringView text)
{
    const auto number = readNumber<qlonglong>(text);
    return number ? QVariant(*number) : readReal(text);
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
        throw Fault::badAnswer(QString("\"%1\" is not of the declared type.").arg(text.left(quotedLength)));
    return std::move(*value);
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
        throw Fault::badAnswer("Bytes are not in base64.");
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
