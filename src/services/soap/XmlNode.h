#pragma once

#include <QHash>
#include <QXmlStreamReader>

#include <vector>

namespace soap {

struct QualifiedName
{
    QString space;
    QString local;
};

/// An element of a description or a schema, which are small and refer back and forth. Unlike Qt's DOM, it
/// can resolve the prefixed names that their attributes hold.
struct XmlNode
{
    /// Reads the element that the reader stands on, up to its end.
    static XmlNode read(QXmlStreamReader &xml);

    QString attribute(const QString &name) const { return attributes.value(name).toString(); }
    /// An attribute such as `element="tns:Login"`.
    QualifiedName reference(const QString &name) const;

    /// The first child of that local name, if any.
    const XmlNode *child(const QString &local) const;
    /// The first child of that local name with that `name` attribute, if any.
    const XmlNode *child(const QString &local, const QString &name) const;

    /// Keeps, of the namespaces that `resolve` gives for a prefix, those that the attributes' values may
    /// name, which `reference` resolves: a node that kept the whole scope would hold a copy of it.
    template <typename Resolve>
    void keepPrefixes(Resolve resolve)
    {
        prefixes.insert(QString(), resolve(QStringView()));
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringView value = attribute.value();
            if (const qsizetype colon = value.indexOf(':'); colon > 0) {
                const QStringView prefix = value.first(colon);
                if (!prefixes.contains(prefix.toString()))
                    prefixes.insert(prefix.toString(), resolve(prefix));
            }
        }
    }

    QualifiedName tag;
    QXmlStreamAttributes attributes;
    QHash<QString, QString> prefixes;
    std::vector<XmlNode> children;
};

/// Moves to the root element and refuses any but the expected one. A document type is refused too: SOAP
/// forbids it, and its entities could blow a small answer up.
void enterRoot(QXmlStreamReader &xml, const QString &expected);

/// Reads what is left, and throws a `Fault` unless the document was whole and well-formed.
void finishDocument(QXmlStreamReader &xml);

} // namespace soap
