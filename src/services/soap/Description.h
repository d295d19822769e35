#pragma once

#include "services/soap/Values.h"
#include "services/soap/XmlNode.h"

#include <QUrl>

namespace soap {

struct Parameter
{
    QualifiedName name;
    ValueType type;
};

struct Operation
{
    QString action;
    QualifiedName request; ///< The element that wraps the parameters.
    QList<Parameter> parameters;
};

/// What a service description (WSDL) says of its SOAP 1.1 port. Nothing that it imports is fetched. The
/// operations of a service whose address is HTTPS go to that address's host and port, never in clear.
struct Description
{
    /// `address` is the one that was asked for, and `found` the one that answered, after any redirection,
    /// which a relative endpoint is taken against. Throws a `Fault` when the document describes no such port.
    static Description read(QIODevice &document, const QUrl &address, const QUrl &found = {});

    QUrl endpoint;
    QHash<QString, Operation> operations;
};

} // namespace soap
