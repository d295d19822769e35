#include "services/soap/Streams.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "services/soap/Fault.h"
#include "support/Sandbox.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QXmlStreamReader>

using namespace soap;
using namespace testing;

namespace {

using Streams = Sandbox;

/// Every text and attribute of the document in order, and the longest piece of text that the reader gave.
std::pair<QString, qsizetype> contentOf(QIODevice &document)
{
    QXmlStreamReader xml(&document);
    QString content;
    qsizetype longest = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            content += xml.text();
            longest = qMax(longest, xml.text().size());
        }
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            content += u'[' + attribute.value().toString() + u']';
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return {content, longest};
}

TEST_F(Streams, SlicedDocumentHoldsTheSameTextInPieces)
{
    const qsizetype run = TextSlicer::sliceLength;
    // Each long text has what a cut must not fall into at the places where a cut is due.
    const QByteArray texts[] = {
        QByteArray(3 * run + 5, 'A'),
        QByteArray(run - 1, 'b') + "\xC3\xA3\xE2\x82\xAC" + QByteArray(run, 'c'),
        QByteArray(run - 1, 'd') + "\r\n" + QByteArray(run, 'e'),
        QByteArray(run - 2, 'f') + "&amp;&#x20AC;" + QByteArray(run, 'g'),
    };
    for (const QByteArray &text : texts) {
        const QByteArray document = "<?xml version=\"1.0\"?><a x='>&lt;'><!-- <b> -->" + text
                                    + "<?pi > <c>?><![CDATA[<d>]]>" + text + "<e y=\"/>\"/></a>";
        QBuffer whole;
        whole.setData(document);
        whole.open(QIODevice::ReadOnly);
        QBuffer source;
        source.setData(document);
        source.open(QIODevice::ReadOnly);
        TextSlicer sliced(source);

        const auto [expected, unsliced] = contentOf(whole);
        const auto [content, longest] = contentOf(sliced);
        EXPECT_EQ(content, expected);
        EXPECT_GE(unsliced, 2 * run);
        EXPECT_LE(longest, run + 8);
    }
}

TEST_F(Streams, RequestBodyEncodesItsFilesAsItIsRead)
{
    QByteArray content(100'001, Qt::Uninitialized);
    std::ranges::generate(content, [] { return char(QRandomGenerator::global()->generate()); });
    const QString path = platform::device().userDirectory + "/file";
    ASSERT_TRUE(platform::writeFile(path, content));

    for (const ValueType type : {ValueType::Base64, ValueType::Hex}) {
        RequestBody body({QByteArray("<a>"), RequestBody::File{path, type}, QByteArray("</a>")});
        const QByteArray expected =
            "<a>" + (type == ValueType::Hex ? content.toHex() : content.toBase64()) + "</a>";
        EXPECT_EQ(body.size(), expected.size());
        QByteArray read;
        for (qint64 piece = 1; !body.atEnd() && read.size() < expected.size(); piece = piece * 3 + 1)
            read += body.read(piece);
        EXPECT_TRUE(read == expected);
    }

    // A file that shrinks once the request has been made fails it, rather than let it go out short.
    RequestBody body({RequestBody::File{path, ValueType::Base64}});
    ASSERT_TRUE(platform::writeFile(path, content.first(1000)));
    EXPECT_LT(body.readAll().size(), body.size());
}

TEST_F(Streams, DecoderTakesBytesInAnyPiecesAndRefusesWhatIsNotTheirs)
{
    const QByteArray bytes = "Ana's shop, 2 blue shirts";
    const QString encoded = bytes.toBase64();
    const std::pair<QStringList, bool> cases[] = {
        {{encoded}, true},
        {{encoded.left(5), " \n", encoded.mid(5, 10), encoded.mid(15)}, true},
        {{bytes.toBase64(QByteArray::OmitTrailingEquals)}, true},
        {{encoded.left(8) + "*" + encoded.mid(8)}, false},
        {{"QUI=", encoded}, false},
        {{encoded + "ã"}, false},
    };
    for (const auto &[pieces, sound] : cases) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        BytesDecoder decoder(ValueType::Base64, out);
        const auto fault = attempt([&] {
            for (const QString &piece : pieces)
                decoder.add(piece);
            decoder.finish();
        });
        EXPECT_EQ(!fault, sound) << pieces.join('|').toStdString();
        if (sound) {
            EXPECT_EQ(out.data(), bytes);
        }
    }
}

} // namespace
