#pragma once

#include "formats/Table.h"

#include <QVariant>

namespace soap {

enum class ValueType { Text, Whole, Real, Flag, Date, Base64, Hex };

/// What one of XML Schema's types is read as. Any that we do not know is a text.
ValueType valueTypeNamed(const QString &name);

/// A value as a table's cell holds it. Only a text can be empty: any other empty value is null. Throws a
/// `Fault` when the text is not of that type.
QVariant readValue(ValueType type, QStringView text);

/// The same from the UTF-8 of an element, into a table's cell.
void readValue(formats::Table &table, formats::Table::Cell &cell, ValueType type, QByteArrayView text);

/// The same for bytes, which may be a whole database and so are never held as a wide text.
QVariant readBytes(ValueType type, QByteArray encoded);

/// Appends a text, a flag or bytes as the content of an element.
void writeValue(QByteArray &xml, ValueType type, const QVariant &value);

/// An argument of bytes too many to hold: those of the file, read in pieces as the request goes out.
struct FileContent
{
    QString path;
};

} // namespace soap

Q_DECLARE_METATYPE(soap::FileContent)
