#pragma once

#include "services/soap/Values.h"
#include "services/soap/XmlNode.h"

#include <optional>

namespace soap {

/// As much of XML Schema as it takes to list an operation's parameters and a table's columns. It points into
/// the nodes that it is given.
class Schema
{
public:
    struct Element
    {
        QualifiedName name; ///< As a document writes it: without a namespace when it is unqualified.
        const XmlNode *declaration;
        const XmlNode *schema;
    };

    explicit Schema(QList<const XmlNode *> schemas) : m_schemas(std::move(schemas)) {}

    /// A top-level element.
    std::optional<Element> element(const QualifiedName &name) const { return find("element", name); }
    /// The elements that it holds, in their order.
    QList<Element> children(const Element &parent) const;
    ValueType valueType(const Element &element) const;

private:
    std::optional<Element> find(const QString &kind, const QualifiedName &name) const;
    void collect(const XmlNode &group, const XmlNode &schema, QList<Element> &elements) const;

    QList<const XmlNode *> m_schemas;
};

} // namespace soap
