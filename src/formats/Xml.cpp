/*
 * Builds an XML text from the inside out: each field's value is escaped and wrapped, the fields
 * are joined into a record, and the records into the root. Only field values pass through
 * escapeXml; element names go in as given.
 */
#include "formats/Xml.h"

#include "formats/Amounts.h"

namespace formats {

namespace {

bool isXmlCharacter(char16_t character)
{
    // Surrogates lie below 0xFFFE and pass, so a character stored as a pair of them survives.
    return (character >= ' ' && character < 0xFFFE) || character == '\t' || character == '\n';
}

QString element(const QString &name, const QString &content)
{
    // Content must be escaped already.
    return content.isEmpty() ? '<' + name + "/>" : '<' + name + '>' + content + "</" + name + '>';
}

} // namespace

QString escapeXml(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        if (character == '&')
            escaped += "&amp;";
        else if (character == '<')
            escaped += "&lt;";
        else if (character == '>')
            escaped += "&gt;";
        else if (character == '\r') // A parser would turn a bare one into a line feed.
            escaped += "&#13;";
        else if (isXmlCharacter(character.unicode()))
            escaped += character;
    }
    return escaped;
}

XmlField::XmlField(const char *name, double number) : name(name), text(shortest(number)) {}

QString xmlDocument(const QString &root, const QString &recordName, const QList<XmlRecord> &records)
{
    QString content;
    for (const XmlRecord &record : records) {
        QString fields;
        for (const XmlField &field : record)
            fields += "\n    " + element(field.name, escapeXml(field.text));
        // The added line break keeps the content from being empty, so a record without fields
        // still gets an opening and a closing tag.
        content += "\n  " + element(recordName, fields + "\n  ");
    }
    return element(root, records.isEmpty() ? "" : content + '\n');
}

} // namespace formats
