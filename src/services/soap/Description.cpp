#include "services/soap/Description.h"

#include "services/soap/Fault.h"
#include "services/soap/Messages.h"
#include "services/soap/Schema.h"

namespace soap {

namespace {

const QString soap11Binding = "http://schemas.xmlsoap.org/wsdl/soap/";

const XmlNode *soap11Child(const XmlNode &parent, const QString &local)
{
    const XmlNode *child = parent.child(local);
    return child && child->tag.space == soap11Binding ? child : nullptr;
}

/// The top-level definition that a node's attribute names.
const XmlNode *follow(const XmlNode &root, const XmlNode *from, const QString &attribute, const QString &kind)
{
    return from ? root.child(kind, from->reference(attribute).local) : nullptr;
}

const XmlNode *soap11Port(const XmlNode &root)
{
    for (const XmlNode &service : root.children) {
        for (const XmlNode &port : service.children) {
            if (port.tag.local == "port" && soap11Child(port, "address"))
                return &port;
        }
    }
    return nullptr;
}

Schema schemaOf(const XmlNode &root)
{
    QList<const XmlNode *> schemas;
    if (const XmlNode *types = root.child("types")) {
        for (const XmlNode &schema : types->children)
            schemas << &schema;
    }
    return Schema(schemas);
}

std::optional<Operation> readOperation(const XmlNode &root, const XmlNode &portType, const XmlNode &bound)
{
    const XmlNode *declared = portType.child("operation", bound.attribute("name"));
    const XmlNode *message =
        follow(root, declared ? declared->child("input") : nullptr, "message", "message");
    const XmlNode *part = message ? message->child("part") : nullptr;
    const Schema schema = schemaOf(root);
    const auto request = part ? schema.element(part->reference("element")) : std::nullopt;
    if (!request)
        return {};

    const XmlNode *details = soap11Child(bound, "operation");
    Operation operation{details ? details->attribute("soapAction") : QString(), request->name};
    for (const Schema::Element &parameter : schema.children(*request))
        operation.parameters << Parameter{parameter.name, schema.valueType(parameter)};
    return operation;
}

/// Behind a TLS proxy, a description often names the plain address of the server behind the proxy, and a
/// description could name any other. The operations of a service whose address is HTTPS go to the host and
/// port of that address, by HTTPS too, wherever the description was redirected to and whatever it names:
/// only the endpoint's path is taken from it.
QUrl endpointOf(const QUrl &address, const QUrl &found, const QString &location)
{
    QUrl endpoint = found.resolved(location);
    if (address.scheme() == "https") {
        endpoint.setScheme("https");
        endpoint.setAuthority(address.authority());
    }
    return endpoint;
}

} // namespace

Description Description::read(QIODevice &document, const QUrl &address, const QUrl &found)
{
    QXmlStreamReader xml(&document);
    enterRoot(xml, "definitions");
    const XmlNode root = XmlNode::read(xml);
    finishDocument(xml);

    const XmlNode *port = soap11Port(root);
    const XmlNode *binding = follow(root, port, "binding", "binding");
    const XmlNode *portType = follow(root, binding, "type", "portType");
    if (!portType)
        throw Fault::badAnswer("trad.DescricaoSemPorta");

    const QString location = port->child("address")->attribute("location").trimmed();
    Description description{endpointOf(address, found.isEmpty() ? address : found, location)};
    for (const XmlNode &bound : binding->children) {
        if (const auto operation = readOperation(root, *portType, bound))
            description.operations.insert(bound.attribute("name"), *operation);
    }
    return description;
}

} // namespace soap
