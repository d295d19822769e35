/*
 * Turns a set of named tables into an XML schema followed by a diffgram with their rows. Both
 * halves run over the same sorted table names and the same escaped column names, so every row
 * element matches a declaration. Column types are not stored anywhere: they are worked out from
 * the cells. writeDataSet drives it all, handing a writer for one table to a helper that repeats
 * it for each.
 */
#include "backoffice/wire/DataSet.h"

#include "formats/Amounts.h"

#include <QDateTime>

namespace backoffice {
namespace {

using formats::Table;

const QString dataNamespace = "urn:schemas-microsoft-com:xml-msdata";
const QString dataSetName = "NewDataSet";

QString schemaType(const QVariant &cell)
{
    switch (cell.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return "xs:int";
    case QMetaType::Double:
        return "xs:decimal";
    case QMetaType::Bool:
        return "xs:boolean";
    case QMetaType::QDateTime:
        return "xs:dateTime";
    case QMetaType::QByteArray:
        return "xs:base64Binary";
    default:
        return "xs:string";
    }
}

// The first valid cell decides for the whole column and later cells are not looked at, so a column
// must hold one type. Cells of nothing, 3.5 and 4.0 give xs:decimal.
QString columnType(const Table &table, qsizetype column)
{
    for (const auto row : table) {
        if (row.at(column).isValid())
            return schemaType(row.at(column));
    }
    // An invalid variant falls to the default case, so a column without values is text.
    return schemaType({});
}

/// With the trailing zeros of a money column, unless that would lose digits.
QString decimalText(double value)
{
    // 12.5 becomes 12.5000 and reads back equal, so it stays. 0.00001 becomes 0.0000, which reads
    // back as 0, so the shortest form is used instead.
    const QString money = QString::number(value, 'f', 4);
    return money.toDouble() == value ? money : formats::shortest(value);
}

QString dateTimeText(const QDateTime &moment)
{
    // Milliseconds appear only when they are not zero. Qt ends a UTC time in Z, so 10:00:00Z is
    // written as 10:00:00+00:00.
    return moment.toString(moment.time().msec() ? Qt::ISODateWithMs : Qt::ISODate).replace('Z', "+00:00");
}

QString cellText(const QVariant &cell)
{
    switch (cell.typeId()) {
    case QMetaType::Double:
        return decimalText(cell.toDouble());
    case QMetaType::QDateTime:
        return dateTimeText(cell.toDateTime());
    case QMetaType::QByteArray:
        return cell.toByteArray().toBase64();
    default:
        return cell.toString();
    }
}

QStringList elementNames(const Table &table)
{
    // XML names cannot hold a space: "Unit price" becomes Unit_x0020_price. The replacement works
    // in place, hence the copy of the column list.
    return QStringList(table.columns()).replaceInStrings(" ", "_x0020_");
}

void writeTableSchema(Xml &xml, const QString &name, const Table &table)
{
    const auto columns = [&] {
        for (qsizetype column = 0; const QString &element : elementNames(table))
            xml.element("xs:element",
                        {{"name", element}, {"type", columnType(table, column++)}, {"minOccurs", "0"}});
    };
    xml.element("xs:element", {{"name", name}},
                [&] { xml.element("xs:complexType", {}, [&] { xml.element("xs:sequence", {}, columns); }); });
}

void writeSchema(Xml &xml, const Xml::Content &tables)
{
    // The empty xmlns undoes the default namespace that the enclosing response element sets, so
    // the names declared here belong to none. The data element in the diffgram does the same, and
    // the two must agree.
    xml.element(
        "xs:schema",
        {{"xmlns", ""}, {"xmlns:xs", schemaNamespace}, {"xmlns:msdata", dataNamespace}, {"id", dataSetName}},
        [&] {
            xml.element("xs:element", {{"name", dataSetName}, {"msdata:IsDataSet", "true"}}, [&] {
                xml.element("xs:complexType", {}, [&] {
                    // An unbounded choice allows any number of rows from any of the tables, in any
                    // order.
                    xml.element("xs:choice", {{"minOccurs", "0"}, {"maxOccurs", "unbounded"}}, tables);
                });
            });
        });
}

void writeRows(Xml &xml, const QString &name, const Table &table)
{
    const QStringList elements = elementNames(table);
    for (qsizetype row = 0; row < table.size(); ++row) {
        // Ids count from 1 and rowOrder from 0: the third row of a table T has id T3 and order 2.
        const QString id = name + QString::number(row + 1);
        xml.element(name, {{"diffgr:id", id}, {"msdata:rowOrder", QString::number(row)}}, [&] {
            for (qsizetype column = 0; column < elements.size(); ++column) {
                // An invalid cell leaves its element out, which keeps it apart from an empty text;
                // minOccurs 0 in the schema permits that.
                if (const QVariant &cell = table[row].at(column); cell.isValid())
                    xml.text(elements[column], cellText(cell));
            }
        });
    }
}

} // namespace

void writeDataSet(Xml &xml, const formats::TableResult &tables)
{
    QStringList names = tables.keys();
    names.sort();
    // The returned closure outlives this call, so it copies the writer, a parameter, and refers to
    // the locals of writeDataSet for the rest.
    const auto eachTable = [&](auto write) {
        return [&, write] {
            for (const QString &name : names)
                write(xml, name, tables[name]);
        };
    };

    writeSchema(xml, eachTable(writeTableSchema));
    xml.element("diffgr:diffgram", {{"xmlns:msdata", dataNamespace}, {"xmlns:diffgr", diffgramNamespace}},
                [&] {
                    // With no rows in any table, or no tables at all, the diffgram stays empty.
                    if (!std::ranges::all_of(tables, &Table::isEmpty))
                        xml.element(dataSetName, {{"xmlns", ""}}, eachTable(writeRows));
                });
}

} // namespace backoffice
