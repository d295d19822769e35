/*
 * Checks a quick in-place reader of SOAP answers against a strict one by giving both the same
 * spoiled XML. The test builds sample envelopes, derives damaged and renamed copies of each, and
 * hands every copy to the quick reader first. Only the copies it takes go on to the strict reader,
 * whose result must then agree in presence, text and tables. A copy that the quick reader turns
 * down is no failure, so the test ends by requiring that enough of them were taken.
 */
#include "faults/Damage.h"
#include "faults/FaultTest.h"

#include "backoffice/wire/Envelopes.h"
#include "backoffice/wire/Xml.h"
#include "services/soap/Envelope.h"
#include "services/soap/Fault.h"
#include "services/soap/InPlaceReader.h"

#include <QBuffer>

#include <random>

namespace {

/// What the strict reader makes of an answer: nothing when it refuses it.
std::optional<std::optional<soap::Answer>> strictly(QByteArray bytes, const QString &service)
{
    // QBuffer wants an array that it could write to, so `bytes` is taken by value and the caller's
    // copy stays out of reach.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::optional<soap::Answer> answer;
    if (soap::attempt([&] { answer = soap::readAnswerStrictly(buffer, service); }))
        return std::nullopt;
    // This wraps `answer` even when it is empty. The caller can so tell a refusal (no outer value)
    // from an envelope that was read but held no answer (an outer value around an empty one).
    return answer;
}

bool sameTables(const formats::TableResult &a, const formats::TableResult &b)
{
    // Equal keys come first, so that each lookup in `b` below finds its table.
    if (a.keys() != b.keys())
        return false;
    for (auto table = a.begin(); table != a.end(); ++table) {
        const formats::Table &mine = *table;
        const formats::Table &theirs = b[table.key()];
        // Equal row counts keep `theirs[row]` in range in the loops below.
        if (mine.columns() != theirs.columns() || mine.size() != theirs.size())
            return false;
        for (qsizetype row = 0; row < mine.size(); ++row) {
            for (qsizetype column = 0; column < mine.columns().size(); ++column) {
                const QVariant x = mine[row].at(column), y = theirs[row].at(column);
                // QVariant compares numbers across types, so an int 5 equals a double 5.0. The
                // type is compared too, or such a difference between the readers would pass.
                if (x.typeId() != y.typeId() || x != y)
                    return false;
            }
        }
    }
    return true;
}

/// Copies of the answer whose names and namespaces are changed where a reader could read them otherwise:
/// declarations added, moved or bound to other namespaces, prefixes renamed, the declaration's encoding.
QByteArrayList renamedCopies(const QByteArray &xml, int rounds)
{
    static const QByteArrayList spaces = {"",
                                          "urn:other",
                                          "http://schemas.xmlsoap.org/soap/envelope/",
                                          "http://www.w3.org/XML/1998/namespace",
                                          "http://www.w3.org/2000/xmlns/",
                                          "http://www.w3.org/2001/XMLSchema-instance",
                                          "urn:schemas-microsoft-com:xml-diffgram-v1",
                                          "http://backoffice.olvamo.example/sales/",
                                          "urn:a|b"};
    static const QByteArrayList prefixes = {"", "soap", "xs", "diffgr", "msdata", "xsi", "xml", "xmlns", "p"};
    static const QByteArrayList declarations = {"<?xml version='1.0' encoding='utf-8'?>",
                                                "<?xml version='1.0' encoding='utf8'?>",
                                                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone='yes'?>",
                                                "<?xml version='1.1'?>", "\xef\xbb\xbf"};
    // The draws below use `%` on the raw generator, whose sequence the C++ standard fixes, so the
    // copies do not depend on the library. One more draw anywhere changes all the copies after it.
    std::mt19937 random(28);
    const auto anyOf = [&](const QByteArrayList &list) { return list[random() % list.size()]; };
    // Offsets of the opening tags in the untouched text. At least one is needed, since their count
    // is a divisor below.
    QList<qsizetype> tags;
    for (qsizetype at = xml.indexOf('<'); at >= 0; at = xml.indexOf('<', at + 1)) {
        if (at + 1 < xml.size() && xml[at + 1] != '/' && xml[at + 1] != '?')
            tags << at;
    }
    QByteArrayList copies;
    for (int round = 0; round < rounds; ++round) {
        QByteArray copy = xml;
        // The limit is drawn anew at each check, so a copy gets one to three rounds of change: one
        // in about 3 of 9 copies, two in 4 of 9 and three in 2 of 9.
        for (int change = 0; change < 1 + int(random() % 3); ++change) {
            // The offset belongs to the original text. After an earlier change in the same copy it
            // may point into the middle of something else, so the scan for the name's end must
            // stop at the end of the copy.
            const qsizetype tag = tags[random() % tags.size()];
            qsizetype nameEnd = tag + 1;
            while (nameEnd < copy.size() && !QByteArrayView(" \t\r\n/>").contains(copy[nameEnd]))
                ++nameEnd;
            if (nameEnd == copy.size())
                continue;
            const QByteArray prefix = anyOf(prefixes);
            const QByteArray declared = prefix.isEmpty() ? " xmlns" : " xmlns:" + prefix;
            switch (random() % 4) {
            case 0: // Another declaration on the tag.
                copy.insert(nameEnd, declared + "='" + anyOf(spaces) + "'");
                break;
            case 1: { // The tag's name under another prefix, bound on it.
                // With prefix "p" and "urn:other", `<soap:Body` becomes `<p:Body
                // xmlns:p='urn:other'`. The closing tag is left alone, so the two names match only
                // if the drawn prefix is the one already there.
                const QByteArray name = copy.sliced(tag + 1, nameEnd - tag - 1);
                const QByteArray local = name.contains(':') ? name.sliced(name.indexOf(':') + 1) : name;
                copy.replace(tag + 1, name.size(),
                             (prefix.isEmpty() ? local : prefix + ':' + local) + declared + "='"
                                 + anyOf(spaces) + "'");
                break;
            }
            case 2: // Many declarations at once.
                // Twenty draws from forty names nearly always repeat one, so the tag mostly ends
                // up with the same attribute twice, which XML forbids.
                for (int i = 0; i < 20; ++i)
                    copy.insert(nameEnd, " xmlns:q" + QByteArray::number(random() % 40) + "='urn:q'");
                break;
            default:
                copy.prepend(anyOf(declarations));
                break;
            }
        }
        copies << copy;
    }
    return copies;
}

class Readers : public FaultTest
{
};

// Whatever the quicker reader takes, the strict one takes too and reads the same; the strict one decides what
// is refused. Seeded, so that every run tries the same copies.
TEST_F(Readers, QuickerReaderTakesOnlyWhatTheStrictOneReadsAndReadsItTheSame)
{
    const backoffice::Book &book = server.office.book;
    // Four answers carry a table and the last one a plain text, so both kinds of content are
    // compared.
    const QByteArray answers[] = {
        backoffice::answerEnvelope(
            "SincronizadoClientes",
            formats::TableResult{{"Table", backoffice::LongTable(book.clientes).page(0, 20)}}),
        backoffice::answerEnvelope(
            "SincronizadoArtigos",
            formats::TableResult{{"Table", backoffice::LongTable(book.artigos).page(0, 20)}}),
        backoffice::answerEnvelope("SincronizadoDocumentos",
                                   formats::TableResult{{"Table", book.documentos.page(0, 20)}}),
        backoffice::answerEnvelope("SincronizadoCores", formats::TableResult{{"Table", book.cores}}),
        backoffice::answerEnvelope("VerificaLogin", QString("1;un;AB")),
    };
    int compared = 0, taken = 0;
    for (const QByteArray &answer : answers) {
        QByteArrayList copies = damagedCopies(answer, 40) + renamedCopies(answer, 400);
        copies << answer;
        for (const QByteArray &copy : copies) {
            std::optional<soap::Answer> inPlace;
            // False means that the quick reader leaves this copy to the strict one. True with an
            // empty `inPlace` is a result as well, and is compared below.
            if (!soap::readInPlace(copy, inPlace, backoffice::serviceNamespace))
                continue;
            ++taken;
            const auto strict = strictly(copy, backoffice::serviceNamespace);
            // These two stop the test at once, because the lines after them dereference both
            // results.
            ASSERT_TRUE(strict) << copy.toStdString();
            ASSERT_EQ(inPlace.has_value(), strict->has_value()) << copy.toStdString();
            if (inPlace) {
                EXPECT_EQ(inPlace->text, (*strict)->text) << copy.toStdString();
                EXPECT_TRUE(sameTables(inPlace->tables, (*strict)->tables)) << copy.toStdString();
            }
        }
        // Refused copies count here too, so the last check asks that more than a tenth of all
        // copies were taken.
        compared += int(copies.size());
    }
    // Enough of them are taken for the comparison to mean something.
    EXPECT_GT(taken, compared / 10);
}

} // namespace
