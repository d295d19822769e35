/*
 * Turns the elements of an XML stream into a tree whose attributes' prefixed names can still be
 * resolved once the reader has moved on. The recursion shares one stack of namespace declarations,
 * and each node copies from it just the prefixes that its own attributes use. `enterRoot` goes
 * first, then `XmlNode::read`, then `finishDocument`, which turns an error met while reading into
 * a `Fault`: until it returns, a tree may be cut short.
 */
#include "services/soap/XmlNode.h"

#include "services/soap/Fault.h"
#include "services/soap/Messages.h"
#include "services/soap/Names.h"

namespace soap {

namespace {

constexpr int maxDepth = 64;

/// The namespaces declared around the element being read, innermost last.
using Scope = std::vector<std::pair<QString, QString>>;

XmlNode readNode(QXmlStreamReader &xml, Scope &scope, int depth)
{
    const size_t outer = scope.size();
    for (const QXmlStreamNamespaceDeclaration &declaration : xml.namespaceDeclarations())
        scope.emplace_back(declaration.prefix().toString(), declaration.namespaceUri().toString());
    // The raised error makes `readNextStartElement` return false at every level, so the recursion
    // unwinds by itself. The root is depth 0, so 65 levels pass.
    if (depth > maxDepth || qsizetype(scope.size()) > maxDeclarationsInScope)
        xml.raiseError("Elements are nested too deeply, or declare too many namespaces.");

    XmlNode node{{xml.namespaceUri().toString(), xml.name().toString()}, xml.attributes(), {}, {}};
    node.keepPrefixes([&](QStringView prefix) {
        // From the back, so that an inner redeclaration of a prefix hides the outer one.
        const auto declared = std::find_if(scope.rbegin(), scope.rend(), [&](const auto &declaration) {
            return declaration.first == prefix;
        });
        return declared == scope.rend() ? QString() : declared->second;
    });
    while (xml.readNextStartElement())
        node.children.push_back(readNode(xml, scope, depth + 1));
    scope.resize(outer);
    return node;
}

} // namespace

XmlNode XmlNode::read(QXmlStreamReader &xml)
{
    Scope scope;
    return readNode(xml, scope, 0);
}

QualifiedName XmlNode::reference(const QString &name) const
{
    const QString text = attribute(name);
    const qsizetype colon = text.indexOf(':');
    // `tns:Login` gives the prefix `tns` and the name `Login`. Without a colon the index is -1:
    // `qMax` makes the prefix empty, for the default namespace, and `mid(0)` keeps the whole text.
    return {prefixes.value(text.left(qMax(colon, 0))), text.mid(colon + 1)};
}

const XmlNode *XmlNode::child(const QString &local) const
{
    const auto found = std::ranges::find(children, local, [](const XmlNode &node) { return node.tag.local; });
    return found == children.end() ? nullptr : &*found;
}

const XmlNode *XmlNode::child(const QString &local, const QString &name) const
{
    const auto found = std::ranges::find_if(children, [&](const XmlNode &node) {
        return node.tag.local == local && node.attributes.value("name") == name;
    });
    return found == children.end() ? nullptr : &*found;
}

void enterRoot(QXmlStreamReader &xml, const QString &expected)
{
    // A document type stops the loop and then fails the test for a start element.
    while (!xml.atEnd() && !xml.isStartElement() && !xml.isDTD())
        xml.readNext();
    if (!xml.isStartElement() || xml.name() != expected)
        throw Fault::badAnswer("trad.ElementoEsperado", expected);
}

void finishDocument(QXmlStreamReader &xml)
{
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        throw Fault::badAnswer("trad.XmlMalFormado", QString::number(xml.lineNumber()));
}

} // namespace soap
