#include "services/soap/TableReader.h"

#include "services/soap/Fault.h"
#include "services/soap/Messages.h"
#include "services/soap/Schema.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <cstring>

namespace soap {

namespace {

/// Every row has room for every column, so an answer must not be free to invent them without end.
constexpr qsizetype maxColumns = 1024;

/// The longest text that a column of the store holds is a client's notes; a whole database or a picture
/// comes as bytes, whose bound is that of the whole answer.
constexpr qsizetype maxTextBytes = 8 * 1024;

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

qsizetype TableReader::Table::column(QByteArrayView name, qsizetype expected)
{
    // Names are short: a call to compare them would cost more than the comparison.
    const auto is = [&](qsizetype index) {
        const QByteArray &column = columns[index];
        return column.size() == name.size() && std::equal(name.begin(), name.end(), column.constData());
    };
    // A null cell that was left out puts the column a little further on.
    for (qsizetype index = expected; index < columns.size(); ++index) {
        if (is(index))
            return index;
    }
    for (qsizetype index = 0; index < qMin(expected, columns.size()); ++index) {
        if (is(index))
            return index;
    }
    if (columns.size() == maxColumns)
        throw Fault::badAnswer("trad.ColunasDemais");
    columns << name.toByteArray();
    types << ValueType::Text;
    plain << isPlainLocalName(name);
    return columns.size() - 1;
}

void TableReader::refuseCell(QByteArrayView local)
{
    throw Fault::badAnswer("trad.NomeDeOutroEspaco", QString::fromUtf8(local));
}

void TableReader::readSchema(const XmlNode &root)
{
    const Schema schema({&root});
    for (const XmlNode &node : root.children) {
        if (node.tag.local != "element")
            continue;
        for (const Schema::Element &declared : schema.children({{}, &node, &root})) {
            for (const Schema::Element &column : schema.children(declared)) {
                Table &declaredTable = table(declared.name.local.toUtf8());
                const qsizetype index =
                    declaredTable.column(column.name.local.toUtf8(), declaredTable.columns.size());
                declaredTable.types[index] = schema.valueType(column);
            }
            // A table may be declared without any column.
            if (declared.declaration->child("complexType"))
                table(declared.name.local.toUtf8());
        }
    }
}

TableReader::Table &TableReader::table(QByteArrayView name)
{
    auto found = m_tables.find(name);
    if (found == m_tables.end())
        found = m_tables.try_emplace(name.toByteArray()).first;
    return found->second;
}

void TableReader::startRow(QByteArrayView table)
{
    // The rows of one table follow one another.
    if (!m_table || m_tableName != table) {
        m_table = &this->table(table);
        m_tableName = table.toByteArray();
    }
    m_table->rows.appendRow(m_table->columns.size());
    m_expected = 0;
}

void TableReader::startCell(QByteArrayView column, bool nil)
{
    m_expected = m_table->column(column, m_expected);
    startExpectedCell(nil);
}

void TableReader::startExpectedCell(bool nil)
{
    m_column = m_expected++;
    m_nil = nil;
    m_cellStart = m_table->rows.textsEnd();
}

void TableReader::checkLongText(qsizetype bytes) const
{
    const ValueType type = m_table->types[m_column];
    const qsizetype bound = type == ValueType::Text                               ? maxTextBytes
                            : type == ValueType::Base64 || type == ValueType::Hex ? bytes
                                                                                  : maxOtherBytes;
    if (bytes > bound)
        throw Fault::badAnswer("trad.ValorDemasiadoLongo",
                               decodeName(QString::fromUtf8(m_table->columns[m_column])));
}

void TableReader::addText(QByteArrayView text)
{
    formats::Table &rows = m_table->rows;
    checkLength(rows.textsEnd() - m_cellStart + text.size());
    rows.appendToTexts(text);
}

void TableReader::endCell(QByteArrayView last)
{
    formats::Table &rows = m_table->rows;
    const qsizetype start = m_cellStart;
    // Mostly the whole text comes in one piece, which a number need not be copied for.
    const bool inPieces = rows.textsEnd() != start;
    if (inPieces)
        addText(last);
    else
        checkLength(last.size());
    const QByteArrayView text = inPieces ? rows.textsFrom(start) : last;
    auto forget = qScopeGuard([&] { rows.truncateTexts(start); });
    if (m_nil)
        return;
    const ValueType type = m_table->types[m_column];
    formats::Table::Cell &cell = rows.lastRowCell(m_column);
    if (type == ValueType::Text) {
        forget.dismiss();
        return inPieces ? rows.setTextFrom(cell, start) : rows.setText(cell, last);
    }
    if (type != ValueType::Base64 && type != ValueType::Hex)
        return readValue(rows, cell, type, text);
    if (const QVariant bytes = readBytes(type, text.toByteArray()); bytes.isValid())
        rows.setBytes(cell, bytes.toByteArray());
}

formats::TableResult TableReader::result() const
{
    formats::TableResult result;
    for (const auto &[name, table] : m_tables) {
        QStringList columns;
        for (const QByteArray &column : table.columns)
            columns << decodeName(QString::fromUtf8(column));
        formats::Table rows = table.rows;
        rows.setColumns(columns);
        result.insert(decodeName(QString::fromUtf8(name)), rows);
    }
    return result;
}

} // namespace soap
