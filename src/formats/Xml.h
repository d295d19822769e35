#pragma once

#include <QList>
#include <QString>

#include <concepts>

namespace formats {

/// The text as the content of an element. Characters that XML cannot carry at all are left out.
QString escapeXml(const QString &text);

/// An element of a record, with its value as it is written.
struct XmlField
{
    XmlField(const char *name, const QString &text) : name(name), text(text) {}
    XmlField(const char *name, double number);
    XmlField(const char *name, int number) : XmlField(name, double(number)) {}
    XmlField(const char *name, std::same_as<bool> auto flag) : name(name), text(flag ? "true" : "false") {}

    QString name;
    QString text;
};

using XmlRecord = QList<XmlField>;

/// A list of records as the back office takes it: no declaration, one element a line, two blanks a level.
QString xmlDocument(const QString &root, const QString &recordName, const QList<XmlRecord> &records);

} // namespace formats
