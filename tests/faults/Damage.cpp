#include "faults/Damage.h"

#include <QRegularExpression>

#include <random>

namespace {

const QByteArrayList values = {"",
                               " ",
                               "null",
                               "true",
                               "abc",
                               "-1",
                               "0.5",
                               "1,5",
                               "NaN",
                               "-INF",
                               "1e308",
                               "1e999",
                               "2147483647",
                               "-2147483648",
                               "9223372036854775807",
                               QByteArray(400, '9'),
                               "0000-00-00",
                               "9999-12-31T99:99:99+99:99",
                               "2025-01-01T",
                               "====",
                               "'); DROP TABLE clientes; --",
                               "%1 ? :v1",
                               "../../x",
                               "&#0;",
                               "&#xD800;",
                               "&unknown;",
                               "<![CDATA[<]]>",
                               "<a>b</a>"};

const QByteArrayList types = {"string",   "int",          "double",    "boolean",
                              "dateTime", "base64Binary", "hexBinary", ""};

const QByteArray entities = [] {
    QByteArray declared = "<!DOCTYPE d [<!ENTITY file SYSTEM 'file:///etc/passwd'><!ENTITY e0 'laugh'>";
    for (int level = 1; level < 10; ++level) {
        declared += "<!ENTITY e" + QByteArray::number(level) + " '"
                    + ("&e" + QByteArray::number(level - 1) + ';').repeated(10) + "'>";
    }
    return declared + "]>";
}();

struct Span
{
    qsizetype start;
    qsizetype size;
};

/// Where the pattern's group "it" matches, at whatever depth.
QList<Span> spansOf(const QByteArray &xml, const QString &pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    QList<Span> spans;
    for (const QRegularExpressionMatch &match : expression.globalMatch(QString::fromLatin1(xml)))
        spans.append({match.capturedStart("it"), match.capturedLength("it")});
    return spans;
}

} // namespace

QByteArrayList damagedCopies(const QByteArray &xml, int rounds)
{
    const QList<Span> elements = spansOf(xml, R"((?=(?<it><([\w:]+)[^<>]*?(?:/>|>.*?</\2>))))");
    const QList<Span> texts = spansOf(xml, R"(>(?<it>[^<>\s][^<>]*)</)");
    const QList<Span> attributes = spansOf(xml, R"re(="(?<it>[^"]*)")re");
    const QList<Span> declaredTypes = spansOf(xml, R"re(type="\w+:(?<it>\w+)")re");

    std::mt19937 random;
    const auto anyOf = [&](const auto &list) { return list[random() % list.size()]; };
    const auto with = [&](Span span, const QByteArray &bytes) {
        return QByteArray(xml).replace(span.start, span.size, bytes);
    };

    QByteArrayList copies;
    for (int round = 0; round < rounds; ++round) {
        const qsizetype at = random() % xml.size();
        copies << xml.first(at) << with({at, 1}, QByteArray(1, char(xml[at] ^ 1 << random() % 8)));

        const Span element = anyOf(elements);
        copies << with(element, "") << with(element, xml.sliced(element.start, element.size).repeated(2));

        const Span text = texts.isEmpty() ? element : anyOf(texts);
        const Span attribute = anyOf(attributes);
        copies << with(text, anyOf(values));
        copies << with(attribute, anyOf(values));
        if (!declaredTypes.isEmpty()) {
            const Span type = anyOf(declaredTypes);
            copies << with(type, anyOf(types));
        }
    }

    // These take long, and the place matters little.
    constexpr int depth = 50'000;
    const Span place = texts.isEmpty() ? elements.last() : texts.first();
    copies << with(place, QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth));
    for (const char *reference : {"&file;", "&e9;"})
        copies << with(place, reference).insert(elements.first().start, entities);
    return copies;
}
