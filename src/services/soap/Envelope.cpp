#include "services/soap/Envelope.h"

#include "services/soap/Description.h"
#include "services/soap/Fault.h"
#include "services/soap/Schema.h"
#include "services/soap/Streams.h"
#include "services/soap/TableReader.h"

namespace soap {

namespace {

QByteArray startTag(const QualifiedName &name, const QString &spaceInScope)
{
    const QString declaration =
        name.space == spaceInScope ? "" : " xmlns=\"" + name.space.toHtmlEscaped() + '"';
    return ('<' + name.local + declaration + '>').toUtf8();
}

QByteArray endTag(const QualifiedName &name)
{
    return "</" + name.local.toUtf8() + '>';
}

bool enterChild(QXmlStreamReader &xml, QStringView name)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == name)
            return true;
        xml.skipCurrentElement();
    }
    return false;
}

/// The texts of an element and of all the elements in it, with a blank between one and the next.
QString readAllText(QXmlStreamReader &xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() || xml.isEndElement()) {
            depth += xml.isStartElement() ? 1 : -1;
            if (!text.isEmpty() && !text.back().isSpace())
                text += ' ';
        }
    }
    return text.trimmed();
}

Fault readFault(QXmlStreamReader &xml)
{
    Fault fault{.fromService = true};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"faultstring")
            fault.faultString = readAllText(xml);
        else if (xml.name() == u"detail")
            fault.faultDetail = readAllText(xml);
        else
            xml.skipCurrentElement();
    }
    finishDocument(xml);
    return fault;
}

Answer readResult(QXmlStreamReader &xml)
{
    QString text = "";
    TableReader tables(xml);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement())
            tables.readPart();
    }
    return {text, tables.result()};
}

QList<RequestBody::Piece> requestPieces(const Operation &operation, const QVariantList &arguments)
{
    if (arguments.size() > operation.parameters.size())
        throw Fault::badAnswer(
            QString("%1 is described with too few parameters.").arg(operation.request.local));

    QList<RequestBody::Piece> pieces;
    QByteArray request =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)";
    request += startTag(operation.request, "");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const Parameter &parameter = operation.parameters[i];
        request += startTag(parameter.name, operation.request.space);
        if (arguments[i].metaType() == QMetaType::fromType<FileContent>()) {
            pieces << std::exchange(request, {});
            pieces << RequestBody::File{arguments[i].value<FileContent>().path, parameter.type};
        } else {
            writeValue(request, parameter.type, arguments[i]);
        }
        request += endTag(parameter.name);
    }
    request += endTag(operation.request) + "</soap:Body></soap:Envelope>";
    return pieces << request;
}

/// The declared type of the column, or base64 when the schema does not say.
ValueType typeIn(const XmlNode &root, const CellSink &sink)
{
    const Schema schema({&root});
    ValueType type = ValueType::Base64;
    for (const XmlNode &node : root.children) {
        if (node.tag.local != "element")
            continue;
        for (const Schema::Element &declared : schema.children({{}, &node, &root})) {
            for (const Schema::Element &column : schema.children(declared)) {
                if (declared.name.local == sink.table && column.name.local == sink.column)
                    type = schema.valueType(column);
            }
        }
    }
    if (type != ValueType::Base64 && type != ValueType::Hex)
        throw Fault::badAnswer(QString("%1 does not hold bytes.").arg(sink.column));
    return type;
}

/// The cell of the first row, whose element the reader stands on: the number of bytes written, or null.
QVariant readCell(QXmlStreamReader &xml, ValueType type, QIODevice &out)
{
    if (isNil(xml)) {
        xml.skipCurrentElement();
        return {};
    }
    BytesDecoder decoder(type, out);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isCharacters())
            decoder.add(xml.text());
        else if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    decoder.finish();
    return decoder.written() > 0 ? QVariant(decoder.written()) : QVariant();
}

/// Rows of the tables, whose parent the reader stands on; only the sink's first row is read.
void readRows(QXmlStreamReader &xml, const CellSink &sink, ValueType type, QList<QVariantList> &rows)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != sink.table || !rows.isEmpty()) {
            xml.skipCurrentElement();
            continue;
        }
        QVariantList row{QVariant()};
        bool read = false;
        while (xml.readNextStartElement()) {
            if (xml.name() == sink.column && !std::exchange(read, true))
                row[0] = readCell(xml, type, *sink.out);
            else
                xml.skipCurrentElement();
        }
        rows << row;
    }
}

} // namespace

QByteArray writeRequest(const Operation &operation, const QVariantList &arguments)
{
    QByteArray request;
    for (const RequestBody::Piece &piece : requestPieces(operation, arguments))
        request += std::get<QByteArray>(piece);
    return request;
}

std::unique_ptr<QIODevice> writeRequestBody(const Operation &operation, const QVariantList &arguments)
{
    return std::make_unique<RequestBody>(requestPieces(operation, arguments));
}

std::optional<Answer> readAnswer(QIODevice &envelope)
{
    QXmlStreamReader xml(&envelope);
    enterRoot(xml, "Envelope");
    if (!enterChild(xml, u"Body") || !xml.readNextStartElement())
        throw Fault::badAnswer(xml.hasError() ? xml.errorString() : "The envelope is empty.");
    if (xml.name() == u"Fault")
        throw readFault(xml);

    std::optional<Answer> answer;
    if (xml.readNextStartElement() && !isNil(xml))
        answer = readResult(xml);
    finishDocument(xml);
    return answer;
}

std::optional<Answer> readAnswer(QIODevice &envelope, const CellSink &sink)
{
    TextSlicer sliced(envelope);
    QXmlStreamReader xml(&sliced);
    enterRoot(xml, "Envelope");
    if (!enterChild(xml, u"Body") || !xml.readNextStartElement())
        throw Fault::badAnswer(xml.hasError() ? xml.errorString() : "The envelope is empty.");
    if (xml.name() == u"Fault")
        throw readFault(xml);

    std::optional<Answer> answer;
    if (xml.readNextStartElement() && !isNil(xml)) {
        ValueType type = ValueType::Base64;
        QList<QVariantList> rows;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"schema") {
                type = typeIn(XmlNode::read(xml), sink);
            } else if (xml.name() != u"diffgram") {
                readRows(xml, sink, type, rows);
            } else {
                while (xml.readNextStartElement()) {
                    if (xml.namespaceUri() == u"urn:schemas-microsoft-com:xml-diffgram-v1")
                        xml.skipCurrentElement();
                    else
                        readRows(xml, sink, type, rows);
                }
            }
        }
        answer = Answer{"", {{sink.table, formats::Table({sink.column}, rows)}}};
    }
    finishDocument(xml);
    return answer;
}

} // namespace soap
