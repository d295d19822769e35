/*
 * Translates between HTTP bodies and the program's own calls and answers. readCall walks the
 * request forwards once and checks each step as it goes, so the first mismatch throws BadRequest
 * and no partial call gets out. The other direction wraps an answer or a fault in the same
 * envelope. Operation descriptions supply the names and types for reading, and the answer's own
 * type decides how it is written.
 */
#include "backoffice/wire/Envelopes.h"

#include "backoffice/Operations.h"
#include "backoffice/wire/DataSet.h"

namespace backoffice {
namespace {

void expect(bool condition, const QString &reason)
{
    if (!condition)
        throw BadRequest{reason};
}

void enter(QXmlStreamReader &xml, const QString &space, const QString &name)
{
    // Steps into the next child element. At the parent's end tag there is none, so a missing
    // element fails here as well as a wrong one.
    expect(xml.readNextStartElement() && xml.namespaceUri() == space && xml.name() == name,
           "Expected the element " + name + " of " + space);
}

QVariant readArgument(QXmlStreamReader &xml, const Parameter &parameter)
{
    enter(xml, serviceNamespace, parameter.name);
    // Reads past the end tag, so the next call finds the following sibling. A nested element puts
    // the reader in error.
    const QString text = xml.readElementText();
    if (parameter.type == Type::Flag) {
        // XML's other spellings of a boolean, 1 and 0, are refused.
        expect(text == "true" || text == "false", parameter.name + " is not a flag");
        return text == "true";
    }
    if (parameter.type == Type::Bytes) {
        // Without this option, characters outside the alphabet would be skipped; with it, even a
        // line break fails.
        const auto bytes =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        expect(bool(bytes), parameter.name + " is not base64");
        return *bytes;
    }
    return text;
}

QByteArray envelope(Xml &xml, const Xml::Content &body)
{
    xml.element("soap:Envelope", {{"xmlns:soap", envelopeNamespace}},
                [&] { xml.element("soap:Body", {}, body); });
    return xml.bytes();
}

void writeResult(Xml &xml, const QString &name, const Answer &answer)
{
    // An answer of any other kind writes no result element, leaving the response empty.
    if (const auto *text = std::get_if<QString>(&answer))
        xml.text(name, *text);
    else if (const auto *flag = std::get_if<bool>(&answer))
        xml.text(name, *flag ? "true" : "false");
    else if (const auto *tables = std::get_if<formats::TableResult>(&answer))
        xml.element(name, {}, [&] { writeDataSet(xml, *tables); });
}

} // namespace

Call readCall(const HttpRequest &request)
{
    expect(request.headers["content-type"].startsWith("text/xml"), "The content type is not text/xml");
    const QString action = QString::fromUtf8(request.headers["soapaction"]).remove('"');
    // The name is cut out by length alone, so the prefix check on the next line is needed to
    // refuse an action with another prefix of equal length.
    const Operation *operation = findOperation(action.mid(actionPrefix.size()));
    expect(operation && action.startsWith(actionPrefix), "Unknown SOAPAction: " + action);

    QXmlStreamReader xml(request.body);
    enter(xml, envelopeNamespace, "Envelope");
    enter(xml, envelopeNamespace, "Body");
    enter(xml, serviceNamespace, operation->name);
    Call call{operation->name};
    // Arguments are taken in the described order, so a swapped or missing one is an error.
    for (const Parameter &parameter : operation->parameters)
        call.arguments << readArgument(xml, parameter);
    // Reading on to the end finds surplus elements, and also brings out a broken or cut-off
    // remainder, which the error check after the loop reports.
    while (!xml.atEnd())
        expect(xml.readNext() != QXmlStreamReader::StartElement, "Too many arguments");
    expect(!xml.hasError(), xml.errorString());
    return call;
}

QByteArray answerEnvelope(const QString &operation, const Answer &answer)
{
    Xml xml;
    return envelope(xml, [&] {
        xml.element(operation + "Response", {{"xmlns", serviceNamespace}},
                    [&] { writeResult(xml, operation + "Result", answer); });
    });
}

QByteArray faultEnvelope(const QString &code, const QString &text, const QString &detail)
{
    Xml xml;
    return envelope(xml, [&] {
        xml.element("soap:Fault", {}, [&] {
            xml.text("faultcode", code);
            xml.text("faultstring", text);
            xml.element("detail", {}, [&] {
                if (!detail.isEmpty())
                    xml.text("reason", detail);
            });
        });
    });
}

} // namespace backoffice
