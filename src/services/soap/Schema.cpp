/*
 * Resolves element declarations over a list of schema nodes, pointing into them. Each element
 * found carries the schema that holds it, whose attributes decide the namespaces of its children.
 * Named types go through the same lookup as elements, over the whole list, so a type may stand in
 * another schema than its user.
 */
#include "services/soap/Schema.h"

namespace soap {

std::optional<Schema::Element> Schema::find(const QString &kind, const QualifiedName &name) const
{
    // A schema inside an answer may use a prefix declared outside it, so the namespace only breaks ties.
    std::optional<Element> found;
    for (const XmlNode *schema : m_schemas) {
        const QString space = schema->attribute("targetNamespace");
        const XmlNode *declaration = schema->child(kind, name.local);
        // The first schema with the name is kept until one whose target namespace matches replaces
        // it; of several matches the last wins.
        if (declaration && (!found || space == name.space))
            found = Element{{space, name.local}, declaration, schema};
    }
    return found;
}

QList<Schema::Element> Schema::children(const Element &parent) const
{
    QList<Element> elements;
    if (const XmlNode *type = parent.declaration->child("complexType"))
        collect(*type, *parent.schema, elements);
    else if (const auto named = find("complexType", parent.declaration->reference("type")))
        collect(*named->declaration, *named->schema, elements);
    return elements;
}

void Schema::collect(const XmlNode &group, const XmlNode &schema, QList<Element> &elements) const
{
    for (const XmlNode &node : group.children) {
        // Groups such as sequences are descended into, so their elements come out flat, in
        // document order; what an element itself holds stays out.
        if (node.tag.local != "element") {
            collect(node, schema, elements);
        } else if (node.attributes.hasAttribute("ref")) {
            if (const auto referred = element(node.reference("ref")))
                elements << *referred;
        } else {
            const QString form = node.attributes.hasAttribute("form")
                                     ? node.attribute("form")
                                     : schema.attribute("elementFormDefault");
            const QString space = form == "qualified" ? schema.attribute("targetNamespace") : QString();
            elements << Element{{space, node.attribute("name")}, &node, &schema};
        }
    }
}

ValueType Schema::valueType(const Element &element) const
{
    // A restriction of `xsd:int` gives `int`; without a restriction to follow, the type's own
    // local name decides.
    const QualifiedName type = element.declaration->reference("type");
    const auto named = find("simpleType", type);
    const XmlNode *simpleType = named ? named->declaration : element.declaration->child("simpleType");
    const XmlNode *restriction = simpleType ? simpleType->child("restriction") : nullptr;
    return valueTypeNamed(restriction ? restriction->reference("base").local : type.local);
}

} // namespace soap
