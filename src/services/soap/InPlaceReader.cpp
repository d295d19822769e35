#include "services/soap/InPlaceReader.h"

#include "services/soap/Fault.h"
#include "services/soap/Names.h"
#include "services/soap/TableReader.h"

#include <algorithm>
#include <new>
#include <optional>
#include <span>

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
    // As the strict reader names it.
    if (spaced && pseudo("encoding", {"utf-8"}, true))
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

/// Whether the characters of the document are those of XML in UTF-8, and it holds no "]]>", which text must
/// not hold. Markup that the scanner does not read, such as a comment, it refuses itself.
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
            if ((word & ones * 128) == 0 && !hasLess(word, 0x20) && !hasByte(word, ']')) {
                at += 8;
                continue;
            }
        }
        const unsigned char c = data[at];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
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

bool isDeclaration(QByteArrayView name)
{
    return name.startsWith("xmlns") && (name.size() == 5 || name[5] == ':');
}

struct Name
{
    QByteArrayView space;
    QByteArrayView local;
};

/// Whether the `size` bytes at `a` and at `b` are the same. Names are short: a call to compare them would
/// cost more than comparing them a word at a time, the last word overlapping the one before.
bool sameBytes(const char *a, const char *b, qsizetype size)
{
    const auto same = [&](auto word, qsizetype at) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (size >= 8) {
        for (qsizetype at = 0; at + 8 < size; at += 8) {
            if (!same(quint64(), at))
                return false;
        }
        return same(quint64(), size - 8);
    }
    if (size >= 4)
        return same(quint32(), 0) && same(quint32(), size - 4);
    for (qsizetype at = 0; at < size; ++at) {
        if (a[at] != b[at])
            return false;
    }
    return true;
}

/// Where a text ends, or may not read as it is written.
struct TextStops
{
    bool at[256] = {};

    constexpr TextStops() { at[uchar('<')] = at[uchar('&')] = at[uchar('\r')] = true; }
};
constexpr TextStops textStops;

/// Reads the markup of a document in its plain form straight from its bytes, one tag or text at a time, and
/// leaves them as they are. Anything else, even what is well-formed, throws `NotPlain`.
class Scanner
{
public:
    struct Attribute
    {
        QByteArrayView name;
        /// Holds no reference and no blank but ' ', so it is as the strict reader reads it.
        QByteArrayView value;
    };
    /// More are rare enough to be left to the strict reader.
    static constexpr qsizetype maxAttributes = 16;
    struct Tag
    {
        Qualified name;
        qsizetype attributeCount = 0;
        bool empty = false;    ///< Written as `<a/>`.
        bool expected = false; ///< Named as the reader expected.
        /// Left uninitialised: a tag is made for every element, and most have no attribute.
        alignas(Attribute) std::byte attributeBytes[sizeof(Attribute) * maxAttributes];

        std::span<const Attribute> attributes() const
        {
            return {std::launder(reinterpret_cast<const Attribute *>(attributeBytes)),
                    size_t(attributeCount)};
        }
        void append(const Attribute &attribute)
        {
            new (attributeBytes + sizeof(Attribute) * attributeCount++) Attribute(attribute);
        }
    };
    static_assert(std::is_trivially_destructible_v<Attribute>);

    Scanner(QByteArrayView bytes, qsizetype at) : m_at(bytes.data() + at), m_end(bytes.data() + bytes.size())
    {
    }

    /// The start tag that begins where the scanner stands. `expected`, when given, is a plain name without a
    /// prefix that the tag is likely to have: compared whole, it spares reading the name a character at a
    /// time.
    void startTag(Tag &tag, QByteArrayView expected = {})
    {
        if (m_at == m_end || *m_at != '<')
            throw NotPlain();
        ++m_at;
        tag.expected = !expected.isEmpty() && isNext(expected);
        if (tag.expected) {
            tag.name = {QByteArrayView(m_at, expected.size()), -1};
            m_at += expected.size();
        } else {
            tag.name = name();
        }
        tag.attributeCount = 0;
        tag.empty = false;
        for (;;) {
            const bool spaced = skipSpaces();
            if (m_at == m_end)
                throw NotPlain();
            if (*m_at == '>') {
                ++m_at;
                return;
            }
            if (*m_at == '/') {
                if (m_at + 1 == m_end || m_at[1] != '>')
                    throw NotPlain();
                m_at += 2;
                tag.empty = true;
                return;
            }
            if (!spaced || tag.attributeCount == maxAttributes)
                throw NotPlain();
            const QByteArrayView attribute = name().name;
            skipSpaces();
            if (m_at == m_end || *m_at != '=')
                throw NotPlain();
            ++m_at;
            skipSpaces();
            if (m_at == m_end || (*m_at != '"' && *m_at != '\''))
                throw NotPlain();
            const char quote = *m_at++;
            const auto *end = static_cast<const char *>(std::memchr(m_at, quote, m_end - m_at));
            if (!end)
                throw NotPlain();
            const QByteArrayView value(m_at, end);
            // The strict reader would resolve references and change blanks; these are refused or rare.
            for (const char c : value) {
                if (c == '<' || c == '&' || c == '\t' || c == '\n' || c == '\r')
                    throw NotPlain();
            }
            tag.append({attribute, value});
            m_at = end + 1;
        }
    }

    /// Reads the content of `open` up to the start tag of its next child, which it reads into `child`; or up
    /// to and with its end tag, and gives false. Each text on the way goes to `text` as it is written, and
    /// whether it is plain: without references and carriage returns, and so as it reads.
    template <typename Text>
    bool nextChild(const Tag &open, Tag &child, Text &&text, QByteArrayView expected = {})
    {
        if (open.empty)
            return false;
        // Texts are mostly short: one pass over them costs less than a call to search them, let alone two.
        const char *markup = m_at;
        bool plain = true;
        for (;; ++markup) {
            while (markup != m_end && !textStops.at[uchar(*markup)])
                ++markup;
            if (markup == m_end)
                throw NotPlain();
            if (*markup == '<')
                break;
            plain = false;
        }
        if (markup != m_at)
            text(QByteArrayView(m_at, markup), plain);
        m_at = markup;
        if (m_at + 1 == m_end || m_at[1] != '/') {
            startTag(child, expected);
            return true;
        }
        const char *after = afterEndTag(open, m_at + 2);
        if (!after)
            throw NotPlain();
        m_at = after;
        return false;
    }

    /// The text of `open` up to its end tag, when that is all that it holds and the text reads as it is
    /// written; the scanner then stands after the end tag. Else nothing, and the scanner has not moved, so
    /// that `nextChild` reads the content as it would have.
    std::optional<QByteArrayView> plainContent(const Tag &open)
    {
        if (open.empty)
            return QByteArrayView();
        const char *markup = m_at;
        while (markup != m_end && !textStops.at[uchar(*markup)])
            ++markup;
        if (m_end - markup < 2 || markup[0] != '<' || markup[1] != '/')
            return std::nullopt;
        const char *after = afterEndTag(open, markup + 2);
        if (!after)
            return std::nullopt;
        const QByteArrayView text(m_at, markup);
        m_at = after;
        return text;
    }

    /// Whether nothing but blanks follows.
    bool atEnd()
    {
        skipSpaces();
        return m_at == m_end;
    }

private:
    bool skipSpaces()
    {
        const char *start = m_at;
        while (m_at != m_end && isSpace(*m_at))
            ++m_at;
        return m_at != start;
    }

    /// Where the end tag of `open` ends, after its '>', when its name begins at `name`, after "</"; null when
    /// anything else stands there.
    const char *afterEndTag(const Tag &open, const char *name) const
    {
        const QByteArrayView written = open.name.name;
        if (m_end - name <= written.size() || !sameBytes(name, written.data(), written.size()))
            return nullptr;
        const char *close = name + written.size();
        while (close != m_end && isSpace(*close))
            ++close;
        return close != m_end && *close == '>' ? close + 1 : nullptr;
    }

    /// Whether the name that begins here is `expected`, as `name` would read it.
    bool isNext(QByteArrayView expected) const
    {
        if (m_end - m_at <= expected.size() || !sameBytes(m_at, expected.data(), expected.size()))
            return false;
        const uchar after = uchar(m_at[expected.size()]);
        return !nameCharacters.within[after] && after < 0x80;
    }

    /// A name with at most one colon, which neither begins nor ends it nor its local part.
    Qualified name()
    {
        const char *start = m_at;
        if (m_at == m_end || !nameCharacters.start[uchar(*m_at)])
            throw NotPlain();
        qsizetype colon = -1;
        for (++m_at; m_at != m_end && nameCharacters.within[uchar(*m_at)]; ++m_at) {
            if (*m_at != ':')
                continue;
            if (colon >= 0 || m_at + 1 == m_end || !nameCharacters.start[uchar(m_at[1])])
                throw NotPlain();
            colon = m_at - start;
        }
        // A name that goes on beyond ASCII.
        if (m_at != m_end && uchar(*m_at) >= 0x80)
            throw NotPlain();
        return {QByteArrayView(start, m_at), colon};
    }

    const char *m_at;
    const char *m_end;
};

using Tag = Scanner::Tag;

/// Reads the answer as the strict reader reads it, with the same outcome.
class Walker
{
public:
    Walker(QByteArrayView bytes, qsizetype rootStart, const QString &service)
        : m_scanner(bytes, rootStart), m_checksService(!service.isNull()), m_service(service.toUtf8())
    {
    }

    std::optional<Answer> read()
    {
        Tag root;
        m_scanner.startTag(root);
        const Name envelope = enter(root, 1);
        if (envelope.local != "Envelope" || envelope.space != envelopeSpace)
            throw NotPlain();
        bool sawBody = false;
        for (Tag child; m_scanner.nextChild(root, child, skipText);) {
            const Name name = enter(child, 2);
            if (!sawBody && name.local == "Body" && name.space == envelopeSpace) {
                sawBody = true;
                readBody(child);
            } else {
                skipChildren(child, 2);
            }
            leave();
        }
        leave();
        if (!m_scanner.atEnd())
            throw NotPlain();
        if (!sawBody || !m_sawBodyContent || !m_sawResult)
            throw NotPlain();
        if (!m_hasResult)
            return std::nullopt;
        return Answer{m_resultText.isEmpty() ? QString("") : QString::fromUtf8(m_resultText),
                      m_tables.result()};
    }

private:
    using Part = TableReader::Part;

    /// The strict reader refuses a response in another namespace, in its words.
    void checkService(const Name &name) const
    {
        if (m_checksService && name.space != m_service)
            throw NotPlain();
    }

    /// Text that is not read, yet must be well-formed.
    static void skipText(QByteArrayView raw, bool plain)
    {
        if (!plain && raw.contains('&')) {
            QByteArray decoded;
            decodeText(raw, decoded);
        }
    }

    void readBody(const Tag &body)
    {
        for (Tag child; m_scanner.nextChild(body, child, skipText);) {
            const Name name = enter(child, 3);
            if (!std::exchange(m_sawBodyContent, true)) {
                // A fault is read by the strict reader, which words it.
                if (name.local == "Fault")
                    throw NotPlain();
                checkService(name);
                readResponse(child);
            } else {
                skipChildren(child, 3);
            }
            leave();
        }
    }

    void readResponse(const Tag &response)
    {
        for (Tag child; m_scanner.nextChild(response, child, skipText);) {
            const Name name = enter(child, 4);
            if (!std::exchange(m_sawResult, true)) {
                checkService(name);
                m_hasResult = !isNil(child);
                if (m_hasResult)
                    readPart(child, Part::Result, 4);
                else
                    skipChildren(child, 4);
            } else {
                skipChildren(child, 4);
            }
            leave();
        }
    }

    /// The children of an element, which are the part given, and of theirs.
    void readPart(const Tag &tag, Part part, int depth)
    {
        const auto text = [&](QByteArrayView raw, bool plain) { this->text(part, raw, plain); };
        const auto expected = [&] { return part == Part::Row ? m_tables.expectedCell() : QByteArrayView(); };
        for (Tag child; m_scanner.nextChild(tag, child, text, expected());) {
            // Most of an answer is cells that hold a plain text alone. Without attributes such a cell
            // declares no namespace and is not nil, and a cell's namespace is not asked for.
            if (part == Part::Row && child.attributeCount == 0 && child.name.colon < 0 && depth < maxDepth) {
                if (const std::optional<QByteArrayView> content = m_scanner.plainContent(child)) {
                    m_tables.enter(
                        part, defaultSpace(), child.name.name, [] { return false; }, child.expected);
                    m_tables.endCell(*content);
                    continue;
                }
            }
            const Name name = enter(child, depth + 1);
            if (part == Part::Result && name.local == "schema")
                m_tables.readSchema(schemaNode(child, name, depth + 1));
            else
                readPart(child,
                         m_tables.enter(
                             part, name.space, name.local, [&] { return isNil(child); }, child.expected),
                         depth + 1);
            leave();
        }
        if (part == Part::Cell)
            m_tables.endCell(std::exchange(m_lastText, {}));
    }

    void text(Part part, QByteArrayView raw, bool plain)
    {
        if (part != Part::Cell && part != Part::Result)
            return skipText(raw, plain);
        // The cell's text so far goes to the table before the next one is decoded where it may lie.
        if (part == Part::Cell && !m_lastText.isNull())
            m_tables.addText(std::exchange(m_lastText, {}));
        if (!plain) {
            decodeText(raw, m_decoded);
            raw = m_decoded;
        }
        if (part == Part::Result)
            m_resultText.append(raw);
        else
            m_lastText = raw;
    }

    XmlNode schemaNode(const Tag &tag, const Name &name, int depth)
    {
        XmlNode result{{QString::fromUtf8(name.space), QString::fromUtf8(name.local)}, {}, {}, {}};
        for (const Scanner::Attribute &attribute : tag.attributes()) {
            if (isDeclaration(attribute.name))
                continue;
            const Name attributeName = resolve({attribute.name, attribute.name.indexOf(':')}, false);
            result.attributes.append(QString::fromUtf8(attributeName.space),
                                     QString::fromUtf8(attributeName.local),
                                     QString::fromUtf8(attribute.value));
        }
        result.keepPrefixes([&](QStringView prefix) {
            if (prefix.isEmpty())
                return QString::fromUtf8(defaultSpace());
            const QByteArray written = prefix.toUtf8();
            for (auto scope = m_scope.rbegin(); scope != m_scope.rend(); ++scope) {
                if (!scope->first.isNull() && scope->first == written)
                    return QString::fromUtf8(scope->second);
            }
            return QString();
        });
        for (Tag child; m_scanner.nextChild(tag, child, skipText);) {
            const Name childName = enter(child, depth + 1);
            result.children.push_back(schemaNode(child, childName, depth + 1));
            leave();
        }
        return result;
    }

    /// Checks an element that is never read but must still be well-formed, and those within it.
    void skipChildren(const Tag &tag, int depth)
    {
        for (Tag child; m_scanner.nextChild(tag, child, skipText);) {
            enter(child, depth + 1);
            skipChildren(child, depth + 1);
            leave();
        }
    }

    /// Checks the element's attributes, takes in its namespace declarations and resolves its name.
    Name enter(const Tag &tag, int depth)
    {
        if (depth > maxDepth)
            throw NotPlain();
        m_outerScopes.push_back({m_scope.size(), m_defaultSpace});
        if (tag.attributeCount > 0)
            takeAttributes(tag.attributes());
        // Mostly a cell, whose name has no prefix.
        return tag.name.colon < 0 ? Name{defaultSpace(), tag.name.name} : resolve(tag.name, true);
    }

    void takeAttributes(std::span<const Scanner::Attribute> attributes)
    {
        for (const Scanner::Attribute &attribute : attributes) {
            const QByteArrayView space = attribute.value;
            // What the strict reader refuses, or reads otherwise: too many declarations, a separator of its
            // own in a namespace, and the reserved namespaces bound to any other name.
            if (isDeclaration(attribute.name)
                && (qsizetype(m_scope.size()) >= maxDeclarationsInScope || space.contains('|')
                    || space == xmlSpace || space == xmlnsSpace))
                throw NotPlain();
            if (attribute.name == "xmlns") {
                m_scope.push_back({QByteArrayView(), space});
                m_defaultSpace = space;
            } else if (attribute.name.startsWith("xmlns:")) {
                const QByteArrayView prefix = attribute.name.sliced(6);
                if (space.isEmpty() || prefix == "xml" || prefix == "xmlns")
                    throw NotPlain();
                m_scope.push_back({prefix, space});
            }
        }
        // No attribute twice, by its name as written or by its namespace and local name; and none of an
        // unbound prefix.
        for (size_t a = 0; a < attributes.size(); ++a) {
            const QByteArrayView aName = attributes[a].name;
            const bool aIsDeclaration = isDeclaration(aName);
            const Name aResolved = aIsDeclaration ? Name{} : resolve({aName, aName.indexOf(':')}, false);
            for (size_t b = a + 1; b < attributes.size(); ++b) {
                const QByteArrayView bName = attributes[b].name;
                if (aName == bName)
                    throw NotPlain();
                if (aIsDeclaration || isDeclaration(bName))
                    continue;
                const Name bResolved = resolve({bName, bName.indexOf(':')}, false);
                if (aResolved.space == bResolved.space && aResolved.local == bResolved.local)
                    throw NotPlain();
            }
        }
    }

    void leave()
    {
        m_scope.resize(m_outerScopes.back().size);
        m_defaultSpace = m_outerScopes.back().defaultSpace;
        m_outerScopes.pop_back();
    }

    /// The innermost default namespace; null for none.
    QByteArrayView defaultSpace() const { return m_defaultSpace; }

    /// An element's name takes the default namespace, an attribute's does not.
    Name resolve(const Qualified &written, bool isElement) const
    {
        const QByteArrayView qualified = written.name;
        const qsizetype colon = written.colon;
        if (colon < 0)
            return {isElement ? defaultSpace() : QByteArrayView(), qualified};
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

    bool isNil(const Tag &tag) const
    {
        if (tag.attributeCount == 0)
            return false;
        for (const Scanner::Attribute &attribute : tag.attributes()) {
            const QByteArrayView name = attribute.name;
            if (!name.endsWith(":nil"))
                continue;
            if (resolve({name, name.size() - 4}, false).space == instanceSpace)
                return attribute.value == "true" || attribute.value == "1";
        }
        return false;
    }

    Scanner m_scanner;
    bool m_checksService;
    QByteArray m_service;

    /// Namespaces in scope, innermost last; the default one has a null prefix.
    std::vector<std::pair<QByteArrayView, QByteArrayView>> m_scope;
    /// What the scope was outside each element entered, so that leaving it restores that.
    struct OuterScope
    {
        size_t size;
        QByteArrayView defaultSpace;
    };
    std::vector<OuterScope> m_outerScopes;
    /// Kept as the scope changes: every element without a prefix asks for it.
    QByteArrayView m_defaultSpace;

    bool m_sawBodyContent = false;
    bool m_sawResult = false;
    bool m_hasResult = false;
    QByteArray m_resultText;
    QByteArray m_decoded;
    /// The last text of the cell being read, which the table takes with the cell's end.
    QByteArrayView m_lastText;

    TableReader m_tables;
};

} // namespace

bool readInPlace(QByteArrayView bytes, std::optional<Answer> &answer, const QString &service)
{
    try {
        if (bytes.isEmpty() || uchar(bytes[0]) >= 0x80 || bytes[0] == '\0')
            return false; // A byte order mark, or another encoding.
        const qsizetype prologEnd =
            bytes.startsWith("<?xml") && bytes.size() > 5 && isSpace(bytes[5]) ? declarationEnd(bytes) : 0;
        if (!hasPlainCharacters(bytes, prologEnd))
            return false;
        qsizetype rootStart = prologEnd;
        while (rootStart < bytes.size() && isSpace(bytes[rootStart]))
            ++rootStart;
        answer = Walker(bytes, rootStart, service).read();
        return true;
    } catch (const NotPlain &) {
        return false;
    } catch (const Fault &) {
        return false;
    }
}

} // namespace soap
