/*
 * Builds the WSDL of the service from the list that operations() returns, the same descriptions
 * that readCall checks requests against. The parts refer to each other by name only: ports to
 * bindings, bindings to the port type, its operations to messages, and messages to schema
 * elements. Those names are made by adding fixed suffixes to an operation's name, so a suffix
 * changed in one writer must change in the others too. serviceDescription writes the parts in
 * order into one Xml object.
 */
#include "backoffice/wire/Description.h"

#include "backoffice/Operations.h"
#include "backoffice/wire/Xml.h"

namespace backoffice {
namespace {

const QString portType = "WebService1Soap";

// What differs between the two bindings; the rest is written alike for both. The prefix must be
// one that serviceDescription declares on the root element.
struct Binding
{
    QString name;
    QString prefix;
    QString actions; ///< What its SOAP actions start with.
};

/// Only SOAP 1.1 is served. The other binding comes first to catch a client that takes whichever it meets.
const Binding bindings[] = {{"WebService1Soap12", "soap12", "urn:unserved:"},
                            {"WebService1Soap", "soap", actionPrefix}};

void writeSequence(Xml &xml, const Xml::Content &members)
{
    xml.element("s:complexType", {}, [&] { xml.element("s:sequence", {}, members); });
}

void writeMember(Xml &xml, const Parameter &member)
{
    // Tables have no simple type. They are described as two wildcards, the schema and then the
    // diffgram, in the order in which writeDataSet writes them. Lax processing means that content
    // without a known declaration is still accepted.
    if (member.type == Type::Tables) {
        xml.element("s:element", {{"minOccurs", "0"}, {"maxOccurs", "1"}, {"name", member.name}}, [&] {
            writeSequence(xml, [&] {
                for (const QString &space : {schemaNamespace, diffgramNamespace})
                    xml.element("s:any",
                                {{"minOccurs", "0"}, {"namespace", space}, {"processContents", "lax"}});
            });
        });
        return;
    }
    // Only a flag is marked as required. Text and bytes may be absent by the schema, though
    // readCall still asks for every parameter.
    const bool flag = member.type == Type::Flag;
    const QString type = flag ? "s:boolean" : member.type == Type::Bytes ? "s:base64Binary" : "s:string";
    xml.element("s:element",
                {{"minOccurs", flag ? "1" : "0"}, {"maxOccurs", "1"}, {"name", member.name}, {"type", type}});
}

void writeWrapper(Xml &xml, const QString &name, const QList<Parameter> &members)
{
    xml.element("s:element", {{"name", name}}, [&] {
        writeSequence(xml, [&] {
            for (const Parameter &member : members)
                writeMember(xml, member);
        });
    });
}

void writeSchema(Xml &xml)
{
    // Qualified form puts the parameters, not just the wrappers, in the service's namespace, which
    // is where readArgument looks for them.
    xml.element("s:schema", {{"elementFormDefault", "qualified"}, {"targetNamespace", serviceNamespace}},
                [&] {
                    for (const Operation &operation : operations()) {
                        writeWrapper(xml, operation.name, operation.parameters);
                        // For ReceberBaseDados this declares ReceberBaseDadosResponse with one
                        // member, ReceberBaseDadosResult. answerEnvelope builds the same two names
                        // for the real answer.
                        writeWrapper(xml, operation.name + "Response",
                                     {{operation.name + "Result", operation.result}});
                    }
                });
}

void writeMessage(Xml &xml, const QString &name, const QString &element)
{
    // The part points to an element rather than a type, as document/literal requires. By
    // convention a single part called "parameters" marks the wrapped style, which lets client
    // generators unwrap the arguments.
    xml.element("wsdl:message", {{"name", name}}, [&] {
        xml.element("wsdl:part", {{"name", "parameters"}, {"element", "tns:" + element}});
    });
}

void writeInterface(Xml &xml)
{
    // Two messages for each operation, which the port type below refers to by these exact names.
    for (const Operation &operation : operations()) {
        writeMessage(xml, operation.name + "SoapIn", operation.name);
        writeMessage(xml, operation.name + "SoapOut", operation.name + "Response");
    }
    xml.element("wsdl:portType", {{"name", portType}}, [&] {
        for (const Operation &operation : operations()) {
            xml.element("wsdl:operation", {{"name", operation.name}}, [&] {
                xml.element("wsdl:input", {{"message", "tns:" + operation.name + "SoapIn"}});
                xml.element("wsdl:output", {{"message", "tns:" + operation.name + "SoapOut"}});
            });
        }
    });
}

void writeBinding(Xml &xml, const Binding &binding)
{
    // Input and output have the same body, so one closure serves both.
    const auto literal = [&] { xml.element(binding.prefix + ":body", {{"use", "literal"}}); };
    xml.element("wsdl:binding", {{"name", binding.name}, {"type", "tns:" + portType}}, [&] {
        // This URI means SOAP over HTTP and is the same for either binding.
        xml.element(binding.prefix + ":binding", {{"transport", "http://schemas.xmlsoap.org/soap/http"}});
        for (const Operation &operation : operations()) {
            xml.element("wsdl:operation", {{"name", operation.name}}, [&] {
                // The action is what tells the bindings apart on the server. Those of the served
                // binding start with actionPrefix, which readCall strips; those of the other do
                // not, so readCall rejects them as unknown.
                xml.element(binding.prefix + ":operation",
                            {{"soapAction", binding.actions + operation.name}, {"style", "document"}});
                xml.element("wsdl:input", {}, literal);
                xml.element("wsdl:output", {}, literal);
            });
        }
    });
}

void writeService(Xml &xml, const QString &endpoint)
{
    // Both ports give the same endpoint, so a client's choice of port shows only in the action it
    // sends.
    xml.element("wsdl:service", {{"name", "WebService1"}}, [&] {
        for (const Binding &binding : bindings) {
            xml.element("wsdl:port", {{"name", binding.name}, {"binding", "tns:" + binding.name}}, [&] {
                xml.element(binding.prefix + ":address", {{"location", endpoint}});
            });
        }
    });
}

} // namespace

QByteArray serviceDescription(const QString &endpoint)
{
    Xml xml;
    // The prefixes are declared on the root because attribute values further down, such as tns:
    // and s: names, are resolved through them too.
    xml.element("wsdl:definitions",
                {{"xmlns:wsdl", "http://schemas.xmlsoap.org/wsdl/"},
                 {"xmlns:soap", "http://schemas.xmlsoap.org/wsdl/soap/"},
                 {"xmlns:soap12", "http://schemas.xmlsoap.org/wsdl/soap12/"},
                 {"xmlns:s", schemaNamespace},
                 {"xmlns:tns", serviceNamespace},
                 {"targetNamespace", serviceNamespace}},
                [&] {
                    xml.element("wsdl:types", {}, [&] { writeSchema(xml); });
                    writeInterface(xml);
                    for (const Binding &binding : bindings)
                        writeBinding(xml, binding);
                    writeService(xml, endpoint);
                });
    return xml.bytes();
}

} // namespace backoffice
