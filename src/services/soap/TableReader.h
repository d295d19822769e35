#pragma once

#include "formats/Table.h"
#include "services/soap/Values.h"

#include <QXmlStreamReader>

#include <map>

namespace soap {

/// Decodes a table result, which is an inline schema followed by a diffgram of rows, as the XML goes by.
class TableReader
{
public:
    explicit TableReader(QXmlStreamReader &xml) : m_xml(xml) {}

    /// Reads the child of the result element that the reader stands on, up to its end.
    void readPart();
    formats::TableResult result() const;

private:
    /// Names are kept as they travel until the result is taken.
    struct Table
    {
        qsizetype column(QStringView name, qsizetype expected);

        QStringList columns;
        QList<ValueType> types;
        QList<QVariantList> rows;
    };

    void readSchema();
    void readRows();
    QVariantList readRow(Table &table);
    QVariant readCell(ValueType type);

    QXmlStreamReader &m_xml;
    std::map<QString, Table, std::less<>> m_tables;
    QString m_text; ///< Of the cell being read; one buffer serves them all.
};

/// Whether the element that the reader stands on says that it has no value.
bool isNil(const QXmlStreamReader &xml);

} // namespace soap
