#include "services/soap/Envelope.h"

#include "services/soap/Description.h"
#include "services/soap/Fault.h"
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

} // namespace

QByteArray writeRequest(const Operation &operation, const QVariantList &arguments)
{
    if (arguments.size() > operation.parameters.size())
        throw Fault::badAnswer(
            QString("%1 is described with too few parameters.").arg(operation.request.local));

    QByteArray request =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)";
    request += startTag(operation.request, "");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const Parameter &parameter = operation.parameters[i];
        request += startTag(parameter.name, operation.request.space);
        writeValue(request, parameter.type, arguments[i]);
        request += endTag(parameter.name);
    }
    request += endTag(operation.request) + "</soap:Body></soap:Envelope>";
    return request;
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

} // namespace soap
