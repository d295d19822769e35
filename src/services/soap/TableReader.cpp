#include "services/soap/TableReader.h"

#include "services/soap/Fault.h"
#include "services/soap/Schema.h"

#include <QRegularExpression>

namespace soap {

namespace {

const QString diffgramSpace = "urn:schemas-microsoft-com:xml-diffgram-v1";
const QString instanceSpace = "http://www.w3.org/2001/XMLSchema-instance";

/// Every row has room for every column, so an answer must not be free to invent them without end.
constexpr qsizetype maxColumns = 1024;

/// A character that an XML name cannot hold travels as its code: "_x0020_" is a blank.
QString decodeName(QString name)
{
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    for (auto match = escape.match(name); match.hasMatch();
         match = escape.match(name, match.capturedStart() + 1))
        name.replace(match.capturedStart(), match.capturedLength(),
                     QChar(match.captured(1).toUShort(nullptr, 16)));
    return name;
}

} // namespace

bool isNil(const QXmlStreamReader &xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.isEmpty())
        return false;
    const QStringView nil = attributes.value(instanceSpace, "nil");
    return nil == u"true" || nil == u"1";
}

qsizetype TableReader::Table::column(QStringView name, qsizetype expected)
{
    // Cells come in the schema's order, less the null ones.
    qsizetype index = columns.indexOf(name, expected);
    if (index < 0)
        index = columns.indexOf(name);
    if (index >= 0)
        return index;

    if (columns.size() == maxColumns)
        throw Fault::badAnswer("A table has too many columns.");
    columns << name.toString();
    types << ValueType::Text;
    return columns.size() - 1;
}

void TableReader::readPart()
{
    if (m_xml.name() == u"schema")
        return readSchema();
    if (m_xml.name() != u"diffgram")
        return readRows();
    while (m_xml.readNextStartElement()) {
        if (m_xml.namespaceUri() == diffgramSpace) // Rows as they were before a change, and their errors.
            m_xml.skipCurrentElement();
        else
            readRows();
    }
}

void TableReader::readSchema()
{
    const XmlNode root = XmlNode::read(m_xml);
    const Schema schema({&root});
    for (const XmlNode &node : root.children) {
        if (node.tag.local != "element")
            continue;
        for (const Schema::Element &declared : schema.children({{}, &node, &root})) {
            for (const Schema::Element &column : schema.children(declared)) {
                Table &table = m_tables[declared.name.local];
                const qsizetype index = table.column(column.name.local, table.columns.size());
                table.types[index] = schema.valueType(column);
            }
            // A table may be declared without any column.
            if (declared.declaration->child("complexType"))
                m_tables.try_emplace(declared.name.local);
        }
    }
}

void TableReader::readRows()
{
    while (m_xml.readNextStartElement()) {
        auto table = m_tables.find(m_xml.name());
        if (table == m_tables.end())
            table = m_tables.try_emplace(m_xml.name().toString()).first;
        table->second.rows << readRow(table->second);
    }
}

QVariantList TableReader::readRow(Table &table)
{
    QVariantList cells(table.columns.size());
    for (qsizetype column = 0; m_xml.readNextStartElement(); ++column) {
        column = table.column(m_xml.name(), column);
        if (column >= cells.size())
            cells.resize(column + 1);
        cells[column] = readCell(table.types.at(column));
    }
    return cells;
}

QVariant TableReader::readCell(ValueType type)
{
    if (isNil(m_xml)) {
        m_xml.skipCurrentElement();
        return {};
    }
    const bool isBytes = type == ValueType::Base64 || type == ValueType::Hex;
    QByteArray encoded;
    m_text.resize(0);
    for (auto token = m_xml.readNext(); token != QXmlStreamReader::EndElement; token = m_xml.readNext()) {
        if (token == QXmlStreamReader::Characters && isBytes)
            encoded += m_xml.text().toLatin1();
        else if (token == QXmlStreamReader::Characters)
            m_text += m_xml.text();
        else if (token == QXmlStreamReader::StartElement)
            m_xml.skipCurrentElement();
        else if (m_xml.atEnd())
            return {};
    }
    return isBytes ? readBytes(type, std::move(encoded)) : readValue(type, m_text);
}

formats::TableResult TableReader::result() const
{
    formats::TableResult result;
    for (const auto &[name, table] : m_tables) {
        QStringList columns = table.columns;
        std::ranges::transform(columns, columns.begin(), decodeName);
        result.insert(decodeName(name), formats::Table(columns, table.rows));
    }
    return result;
}

} // namespace soap
