/*
 * Checks both directions of a SOAP body that is handled in pieces: a request body made of literal
 * bytes and files must read the same as text encoded in memory, and a decoder must accept or
 * refuse Base64 however it is cut up. The first test writes a file and later overwrites it with a
 * shorter one, so its last part relies on the earlier steps.
 */
#include "services/soap/Streams.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "services/soap/Fault.h"
#include "support/Sandbox.h"

#include <QBuffer>
#include <QRandomGenerator>

using namespace soap;
using namespace testing;

namespace {

using Streams = Sandbox;

TEST_F(Streams, RequestBodyEncodesItsFilesAsItIsRead)
{
    // 100,001 is two more than a multiple of three, so the Base64 ends in a padded group: 133,336
    // characters with one "=".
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
        // The pieces grow as 1, 4, 13, 40, 121, so reads stop inside a tag, an encoded group and a
        // file block alike.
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
    const QByteArray encoded = bytes.toBase64();
    // The 25 bytes encode to 36 characters ending in "==". The second case cuts inside a group of
    // four and puts white space there; the refused ones hold a character outside the alphabet,
    // data after padding, and bytes beyond ASCII.
    const std::pair<QByteArrayList, bool> cases[] = {
        {{encoded}, true},
        {{encoded.left(5), " \n", encoded.mid(5, 10), encoded.mid(15)}, true},
        {{bytes.toBase64(QByteArray::OmitTrailingEquals)}, true},
        {{encoded.left(8) + "*" + encoded.mid(8)}, false},
        {{"QUI=", encoded}, false},
        {{encoded + "\xC3\xA3"}, false},
    };
    for (const auto &[pieces, sound] : cases) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        BytesDecoder decoder(ValueType::Base64, out);
        // Both calls are inside the attempt, since a fault may come while adding or only at the
        // finish.
        const auto fault = attempt([&] {
            for (const QByteArray &piece : pieces)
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
