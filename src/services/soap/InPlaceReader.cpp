#include "services/soap/InPlaceReader.h"

#include "services/soap/Fault.h"
#include "services/soap/TableReader.h"

#include <pugixml.hpp>

#include <cstring>

namespace soap {

namespace {

/// The answer is not one that this reader can vouch for.
struct NotPlain
{
};

constexpr int maxDepth = 64; ///< As the strict reader's.

const QByteArrayView instanceSpace = "http://www.w3.org/2001/XMLSchema-instance";
const QByteArrayView xmlSpace = "http://www.w3.org/XML/1998/namespace";
const QByteArrayView xmlnsSpace = "http://www.w3.org/2000/xmlns/";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// A declaration such as `<?xml version="1.0" encoding="utf-8"?>`, of UTF-8 alone. Gives where the document
/// goes on after it, or -1.
qsizetype declarationEnd(QByteArrayView bytes)
{
    qsizetype at = 5; // After "<?xml".
    const auto spaces = [&] {
        const qsizetype start = at;
        while (at < bytes.size() && isSpace(bytes[at]))
            ++at;
        return at > start;
    };
    // One pseudo-attribute, whose value must be one of those given, in either case when `anyCase`.
    const auto pseudo = [&](QByteArrayView name, std::initializer_list<QByteArrayView> values, bool anyCase) {
        const qsizetype start = at;
        if (!bytes.sliced(at).startsWith(name)) {
            at = start;
            return false;
        }
        at += name.size();
        spaces();
        if (at >= bytes.size() || bytes[at] != '=')
            throw NotPlain();
        ++at;
        spaces();
        if (at >= bytes.size() || (bytes[at] != '"' && bytes[at] != '\''))
            throw NotPlain();
        const char quote = bytes[at++];
        const qsizetype end = bytes.indexOf(quote, at);
        if (end < 0)
            throw NotPlain();
        const QByteArrayView value = bytes.sliced(at, end - at);
        at = end + 1;
        for (const QByteArrayView allowed : values) {
            if (anyCase ? value.compare(allowed, Qt::CaseInsensitive) == 0 : value == allowed)
                return true;
        }
        throw NotPlain();
    };
    if (!spaces() || !pseudo("version", {"1.0"}, false))
        throw NotPlain();
    bool spaced = spaces();
    if (spaced && pseudo("encoding", {"utf-8", "utf8"}, true))
        spaced = spaces();
    if (spaced && pseudo("standalone", {"yes", "no"}, false))
        spaces();
    if (!bytes.sliced(at).startsWith("?>"))
        throw NotPlain();
    return at + 2;
}

constexpr quint64 ones = ~quint64(0) / 255;

/// Whether any byte of the word is below `n` (at most 128), or is `value`.
constexpr bool hasLess(quint64 word, unsigned n)
{
    return ((word - ones * n) & ~word & ones * 128) != 0;
}
constexpr bool hasByte(quint64 word, unsigned char value)
{
    const quint64 x = word ^ (ones * value);
    return ((x - ones) & ~x & ones * 128) != 0;
}

/// Whether the characters of the document are those of XML in UTF-8, and it holds no markup that pugixml
/// would skip unread: a document type, a comment, a processing instruction or a character data section, or
/// the "]]>" that text must not hold.
bool hasPlainCharacters(QByteArrayView bytes, qsizetype from)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype at = from;
    const auto continuation = [&](qsizetype index, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return index < size && data[index] >= low && data[index] <= high;
    };
    while (at < size) {
        if (at + 8 <= size) {
            quint64 word;
            std::memcpy(&word, data + at, 8);
            if ((word & ones * 128) == 0 && !hasLess(word, 0x20) && !hasByte(word, '!') && !hasByte(word, '?')
                && !hasByte(word, ']')) {
                at += 8;
                continue;
            }
        }
        const unsigned char c = data[at];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            if ((c == '!' || c == '?') && at > 0 && data[at - 1] == '<')
                return false;
            if (c == ']' && at + 2 < size && data[at + 1] == ']' && data[at + 2] == '>')
                return false;
            ++at;
        } else if (c >= 0xC2 && c <= 0xDF) {
            if (!continuation(at + 1))
                return false;
            at += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            const bool second = c == 0xE0   ? continuation(at + 1, 0xA0)
                                : c == 0xED ? continuation(at + 1, 0x80, 0x9F)
                                            : continuation(at + 1);
            if (!second || !continuation(at + 2))
                return false;
            // U+FFFE and U+FFFF are not characters.
            if (c == 0xEF && data[at + 1] == 0xBF && data[at + 2] >= 0xBE)
                return false;
            at += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const bool second = c == 0xF0   ? continuation(at + 1, 0x90)
                                : c == 0xF4 ? continuation(at + 1, 0x80, 0x8F)
                                            : continuation(at + 1);
            if (!second || !continuation(at + 2) || !continuation(at + 3))
                return false;
            at += 4;
        } else {
            return false;
        }
    }
    return true;
}

void appendUtf8(QByteArray &out, char32_t code)
{
    const bool isCharacter = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                             || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (!isCharacter)
        throw NotPlain();
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

/// Text as it stands in the document, with its references resolved and its line ends made one.
void decodeText(QByteArrayView raw, QByteArray &out)
{
    out.clear();
    for (qsizetype at = 0; at < raw.size();) {
        const char c = raw[at];
        if (c == '\r') {
            out += '\n';
            at += at + 1 < raw.size() && raw[at + 1] == '\n' ? 2 : 1;
            continue;
        }
        if (c != '&') {
            out += c;
            ++at;
            continue;
        }
        const qsizetype end = raw.indexOf(';', at);
        if (end < 0)
            throw NotPlain();
        const QByteArrayView name = raw.sliced(at + 1, end - at - 1);
        at = end + 1;
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name.size() <= 10 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const QByteArrayView digits = name.sliced(hex ? 2 : 1);
            char32_t code = 0;
            if (digits.isEmpty())
                throw NotPlain();
            for (const char digit : digits) {
                const int value = digit >= '0' && digit <= '9'          ? digit - '0'
                                  : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                                  : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                        : -1;
                if (value < 0)
                    throw NotPlain();
                code = code * (hex ? 16 : 10) + char32_t(value);
            }
            appendUtf8(out, code);
        } else {
            throw NotPlain();
        }
    }
}

/// A name as it is written, and where its colon is, or -1.
struct Qualified
{
    QByteArrayView name;
    qsizetype colon;
};

/// A name in the document: ASCII, with at most one colon, which is neither first nor last.
Qualified checkedName(const char *name)
{
    qsizetype colon = -1;
    qsizetype size = 0;
    for (; name[size]; ++size) {
        if (uchar(name[size]) >= 0x80)
            throw NotPlain();
        if (name[size] == ':') {
            if (colon >= 0)
                throw NotPlain();
            colon = size;
        }
    }
    if (colon == 0 || (colon >= 0 && colon == size - 1))
        throw NotPlain();
    return {{name, size}, colon};
}

bool isDeclaration(QByteArrayView name)
{
    return name.startsWith("xmlns") && (name.size() == 5 || name[5] == ':');
}

struct Name
{
    QByteArrayView space;
    QByteArrayView local;
};

/// Walks the parsed answer as the strict reader reads it, with the same outcome.
class Walker
{
public:
    std::optional<Answer> read(const pugi::xml_document &document, QByteArrayView bytes, qsizetype rootStart)
    {
        pugi::xml_node root;
        for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element || root)
                throw NotPlain();
            root = node;
        }
        if (!root)
            throw NotPlain();
        // Nothing but blanks before the root, which pugixml would skip unread.
        if (root.name() - bytes.data() - 1 != rootStart)
            throw NotPlain();

        const Name envelope = enter(root, 1);
        if (envelope.local != "Envelope")
            throw NotPlain();
        bool sawBody = false;
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const Name name = enter(child, 2);
            if (!sawBody && name.local == "Body") {
                sawBody = true;
                readBody(child);
            } else {
                skipChildren(child, 2);
            }
            leave(child);
        }
        leave(root);
        if (!sawBody || !m_sawBodyContent || !m_sawResult)
            throw NotPlain();
        if (!m_hasResult)
            return std::nullopt;
        return Answer{m_resultText.isEmpty() ? QString("") : QString::fromUtf8(m_resultText),
                      m_tables.result()};
    }

private:
    enum class Part { Result, Diffgram, Skipped, Rows, Row, Cell, InCell };

    void readBody(pugi::xml_node body)
    {
        for (pugi::xml_node child = body.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const Name name = enter(child, 3);
            if (!std::exchange(m_sawBodyContent, true)) {
                // A fault is read by the strict reader, which words it.
                if (name.local == "Fault")
                    throw NotPlain();
                readResponse(child);
            } else {
                skipChildren(child, 3);
            }
            leave(child);
        }
    }

    void readResponse(pugi::xml_node response)
    {
        for (pugi::xml_node child = response.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            enter(child, 4);
            if (!std::exchange(m_sawResult, true)) {
                m_hasResult = !isNil(child);
                if (m_hasResult)
                    readPart(child, Part::Result, 4);
                else
                    skipChildren(child, 4);
            } else {
                skipChildren(child, 4);
            }
            leave(child);
        }
    }

    /// The children of an element, which are the part given, and of theirs.
    void readPart(pugi::xml_node node, Part part, int depth)
    {
        // The embedded first text of an element comes before its children.
        if (*node.value())
            text(part, node.value());
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_pcdata) {
                text(part, child.value());
                continue;
            }
            if (type != pugi::node_element)
                throw NotPlain();
            const Name name = enter(child, depth + 1);
            if (part == Part::Result && name.local == "schema") {
                XmlNode schema = schemaNode(child, name, depth + 1);
                m_tables.readSchema(schema);
            } else {
                readPart(child, partBelow(part, name, child), depth + 1);
            }
            leave(child);
        }
        if (part == Part::Cell)
            m_tables.endCell();
    }

    Part partBelow(Part parent, const Name &name, pugi::xml_node node)
    {
        switch (parent) {
        case Part::Result:
            return name.local == "diffgram" ? Part::Diffgram : Part::Rows;
        case Part::Diffgram:
            return name.space == TableReader::diffgramSpace ? Part::Skipped : Part::Rows;
        case Part::Rows:
            m_tables.startRow(name.local);
            return Part::Row;
        case Part::Row:
            m_tables.startCell(name.local, isNil(node));
            return Part::Cell;
        default:
            return parent == Part::Skipped ? Part::Skipped : Part::InCell;
        }
    }

    void text(Part part, const char *raw)
    {
        if (part != Part::Cell && part != Part::Result)
            return;
        const qsizetype plain = qsizetype(std::strcspn(raw, "&\r"));
        QByteArrayView text(raw, raw[plain] ? qsizetype(std::strlen(raw)) : plain);
        if (text.size() != plain) {
            decodeText(text, m_decoded);
            text = m_decoded;
        }
        if (part == Part::Result) {
            m_resultText.append(text);
            return;
        }
        m_tables.addText(text);
    }

    XmlNode schemaNode(pugi::xml_node node, const Name &name, int depth)
    {
        XmlNode result{{QString::fromUtf8(name.space), QString::fromUtf8(name.local)}, {}, prefixes(), {}};
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const QByteArrayView qualified(attribute.name());
            if (isDeclaration(qualified))
                continue;
            const Name attributeName = resolve({qualified, qualified.indexOf(':')}, false);
            result.attributes.append(QString::fromUtf8(attributeName.space),
                                     QString::fromUtf8(attributeName.local),
                                     QString::fromUtf8(attribute.value()));
        }
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const Name childName = enter(child, depth + 1);
            result.children.push_back(schemaNode(child, childName, depth + 1));
            leave(child);
        }
        return result;
    }

    QHash<QString, QString> prefixes() const
    {
        QHash<QString, QString> prefixes;
        for (const auto &[prefix, space] : m_scope)
            prefixes[prefix.isNull() ? QString() : QString::fromUtf8(prefix)] = QString::fromUtf8(space);
        return prefixes;
    }

    /// Checks an element that is never read but must still be well-formed, and those within it.
    void skipChildren(pugi::xml_node node, int depth)
    {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            enter(child, depth + 1);
            skipChildren(child, depth + 1);
            leave(child);
        }
    }

    /// Checks the element's name and attributes, takes in its namespace declarations and resolves its name.
    Name enter(pugi::xml_node node, int depth)
    {
        if (depth > maxDepth)
            throw NotPlain();
        m_scopeSizes.push_back(m_scope.size());
        const Qualified name = checkedName(node.name());
        const pugi::xml_attribute first = node.first_attribute();
        if (!first)
            return resolve(name, true);
        for (pugi::xml_attribute attribute = first; attribute; attribute = attribute.next_attribute()) {
            const QByteArrayView attributeName = checkedName(attribute.name()).name;
            const char *value = attribute.value();
            // The strict reader would resolve references and change blanks; these are refused or rare.
            if (std::strpbrk(value, "<&\t\n\r"))
                throw NotPlain();
            const QByteArrayView space(value);
            if (attributeName == "xmlns") {
                m_scope.push_back({QByteArrayView(), space});
            } else if (attributeName.startsWith("xmlns:")) {
                const QByteArrayView prefix = attributeName.sliced(6);
                if (space.isEmpty() || prefix == "xml" || prefix == "xmlns" || space == xmlSpace
                    || space == xmlnsSpace)
                    throw NotPlain();
                m_scope.push_back({prefix, space});
            }
        }
        // No attribute twice, by its name as written or by its namespace and local name; and none of an
        // unbound prefix.
        for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
            const QByteArrayView aName(a.name());
            const bool aIsDeclaration = isDeclaration(aName);
            const Name aResolved = aIsDeclaration ? Name{} : resolve({aName, aName.indexOf(':')}, false);
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
                const QByteArrayView bName(b.name());
                if (aName == bName)
                    throw NotPlain();
                if (aIsDeclaration || isDeclaration(bName))
                    continue;
                const Name bResolved = resolve({bName, bName.indexOf(':')}, false);
                if (aResolved.space == bResolved.space && aResolved.local == bResolved.local)
                    throw NotPlain();
            }
        }
        return resolve(name, true);
    }

    void leave(pugi::xml_node)
    {
        m_scope.resize(m_scopeSizes.back());
        m_scopeSizes.pop_back();
    }

    /// An element's name takes the default namespace, an attribute's does not.
    Name resolve(const Qualified &written, bool isElement) const
    {
        const QByteArrayView qualified = written.name;
        const qsizetype colon = written.colon;
        if (colon < 0) {
            if (isElement) {
                for (auto scope = m_scope.rbegin(); scope != m_scope.rend(); ++scope) {
                    if (scope->first.isNull())
                        return {scope->second, qualified};
                }
            }
            return {{}, qualified};
        }
        const QByteArrayView prefix = qualified.first(colon);
        const QByteArrayView local = qualified.sliced(colon + 1);
        if (prefix == "xml")
            return {xmlSpace, local};
        for (auto scope = m_scope.rbegin(); scope != m_scope.rend(); ++scope) {
            if (!scope->first.isNull() && scope->first == prefix)
                return {scope->second, local};
        }
        throw NotPlain(); // An unbound prefix.
    }

    bool isNil(pugi::xml_node node) const
    {
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const QByteArrayView name(attribute.name());
            if (!name.endsWith(":nil"))
                continue;
            if (resolve({name, name.size() - 4}, false).space == instanceSpace) {
                const QByteArrayView value(attribute.value());
                return value == "true" || value == "1";
            }
        }
        return false;
    }

    /// Namespaces in scope, innermost last; the default one has a null prefix.
    std::vector<std::pair<QByteArrayView, QByteArrayView>> m_scope;
    std::vector<qsizetype> m_scopeSizes;

    bool m_sawBodyContent = false;
    bool m_sawResult = false;
    bool m_hasResult = false;
    QByteArray m_resultText;
    QByteArray m_decoded;

    TableReader m_tables;
};

} // namespace

bool readInPlace(QByteArray &bytes, std::optional<Answer> &answer)
{
    try {
        if (bytes.isEmpty() || uchar(bytes[0]) >= 0x80 || bytes[0] == '\0')
            return false; // A byte order mark, or another encoding.
        const qsizetype prologEnd =
            bytes.startsWith("<?xml") && bytes.size() > 5 && isSpace(bytes[5]) ? declarationEnd(bytes) : 0;
        if (!hasPlainCharacters(bytes, prologEnd))
            return false;
        // Nothing but blanks around the root, which pugixml would skip unread: the root's start is the first
        // markup, and its end the last.
        qsizetype rootStart = prologEnd;
        while (rootStart < bytes.size() && isSpace(bytes[rootStart]))
            ++rootStart;
        qsizetype last = bytes.size() - 1;
        while (last > rootStart && isSpace(bytes[last]))
            --last;
        if (rootStart >= bytes.size() || bytes[rootStart] != '<' || bytes[last] != '>')
            return false;
        pugi::xml_document document;
        char *data = bytes.data();
        const QByteArrayView view(data, bytes.size());
        if (!document.load_buffer_inplace(data, size_t(bytes.size()),
                                          pugi::parse_ws_pcdata | pugi::parse_embed_pcdata,
                                          pugi::encoding_utf8))
            return false;
        answer = Walker().read(document, view, rootStart);
        return true;
    } catch (const NotPlain &) {
        return false;
    } catch (const Fault &) {
        return false;
    }
}

} // namespace soap
