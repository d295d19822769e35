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

/// What a service description (WSDL) says of its SOAP 1.1 port. Nothing that it imports is fetched. A
/// description fetched by HTTPS never sends its operations by plain HTTP.
struct Description
{
    /// Throws a `Fault` when the document describes no such port.
    static Description read(QIODevice &document, const QUrl &address);

    QUrl endpoint;
    QHash<QString, Operation> operations;
};

} // namespace soap
