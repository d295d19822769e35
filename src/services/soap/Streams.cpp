/*
 * Turns a request made of byte and file pieces into one stream, encoding files a piece at a time,
 * and turns encoded text back into bytes for a sink. RequestBody adds up its encoded size when
 * constructed; readData then drains m_buffer and calls refill whenever it runs empty. BytesDecoder
 * gathers text through add, and finish must follow the last add, because text short of a full
 * piece waits in m_pending until then.
 */
#include "services/soap/Streams.h"

#include "services/soap/Fault.h"
#include "services/soap/Messages.h"

#include <QFileInfo>

#include <stdexcept>

namespace soap {

namespace {

constexpr qsizetype pieceSize = 3 << 14; // Base64 pads anything but a multiple of 3.

// Five bytes take 10 characters in hex and 4 * (7 / 3) = 8 in Base64, padding included.
qint64 encodedSize(ValueType type, qint64 size)
{
    return type == ValueType::Hex ? 2 * size : 4 * ((size + 2) / 3);
}

bool isHexDigit(char character)
{
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f')
           || (character >= 'A' && character <= 'F');
}

} // namespace

RequestBody::RequestBody(QList<Piece> pieces) : m_pieces(std::move(pieces))
{
    for (const Piece &piece : m_pieces) {
        if (const auto *bytes = std::get_if<QByteArray>(&piece)) {
            m_size += bytes->size();
        } else {
            const QFileInfo file(std::get<File>(piece).path);
            if (!file.isFile() || !file.isReadable())
                throw std::runtime_error("cannot read " + file.filePath().toStdString());
            m_size += encodedSize(std::get<File>(piece).type, file.size());
            // Kept in the order of the file pieces, so that refill sends no more of a file than
            // m_size counted, even if it has grown since.
            m_fileSizes << file.size();
        }
    }
    open(ReadOnly | Unbuffered);
}

bool RequestBody::refill()
{
    m_buffer.clear();
    m_at = 0;
    while (m_buffer.isEmpty()) {
        if (m_file && m_fileLeft == 0)
            m_file.reset();
        if (m_file) {
            QByteArray raw = m_file->read(qMin<qint64>(m_fileLeft, pieceSize));
            // A read may come up short; topping it up to a multiple of 3 keeps padding out of the
            // middle of a file. Only the file's last bytes may be another number.
            while (raw.size() % 3 != 0 && raw.size() < m_fileLeft) {
                const QByteArray more = m_file->read(3 - raw.size() % 3);
                if (more.isEmpty())
                    break;
                raw += more;
            }
            if (raw.isEmpty())
                return false; // The file has shrunk: the request fails rather than go out short.
            m_fileLeft -= raw.size();
            m_buffer = m_fileType == ValueType::Hex ? raw.toHex() : raw.toBase64();
        } else if (m_next < m_pieces.size()) {
            const Piece &piece = m_pieces[m_next++];
            if (const auto *bytes = std::get_if<QByteArray>(&piece)) {
                m_buffer = *bytes;
            } else {
                m_file = std::make_unique<QFile>(std::get<File>(piece).path);
                if (!m_file->open(QIODevice::ReadOnly))
                    return false;
                m_fileType = std::get<File>(piece).type;
                m_fileLeft = m_fileSizes.takeFirst();
            }
        } else {
            return false;
        }
    }
    return true;
}

qint64 RequestBody::readData(char *data, qint64 maxSize)
{
    qint64 copied = 0;
    while (copied < maxSize && (m_at < m_buffer.size() || refill())) {
        const qint64 size = qMin(maxSize - copied, qint64(m_buffer.size() - m_at));
        std::copy_n(m_buffer.constData() + m_at, size, data + copied);
        m_at += size;
        copied += size;
    }
    m_taken += copied;
    // The end and a failed refill both give -1, but bytes copied before either are handed over
    // first.
    return copied > 0 ? copied : -1;
}

void BytesDecoder::add(QByteArrayView text)
{
    for (const char character : text) {
        if (uchar(character) <= ' ')
            continue;
        if (uchar(character) > 127 || m_ended)
            throw Fault::badAnswer("trad.BytesInvalidos");
        m_pending += character;
    }
    // Groups of 4 characters decode independently in Base64, and in hex they never split a pair:
    // of 49153 characters, 49152 are decoded and one waits.
    if (m_pending.size() >= pieceSize)
        decode(m_pending.size() - m_pending.size() % 4);
}

void BytesDecoder::finish()
{
    if (m_type == ValueType::Hex && m_pending.size() % 2 != 0)
        throw Fault::badAnswer("trad.BytesInvalidos");
    decode(m_pending.size());
}

void BytesDecoder::decode(qsizetype length)
{
    if (length == 0)
        return;
    const QByteArray encoded = m_pending.first(length);
    m_pending.remove(0, length);
    QByteArray bytes;
    if (m_type == ValueType::Hex) {
        if (!std::ranges::all_of(encoded, isHexDigit))
            throw Fault::badAnswer("trad.BytesInvalidos");
        bytes = QByteArray::fromHex(encoded);
    } else {
        // Padding ends the bytes: it may stand only at the end of the last piece.
        const qsizetype padding = encoded.indexOf('=');
        m_ended = padding >= 0;
        const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        // At most two characters may stand from the first '=' on: in a text of 8, '=' at index 6
        // can pass and at 5 is refused, as is padding with more text pending behind it.
        if (!decoded || (m_ended && (padding < length - 2 || !m_pending.isEmpty())))
            throw Fault::badAnswer("trad.BytesInvalidos");
        bytes = *decoded;
    }
    if (m_out.write(bytes) != bytes.size())
        throw writeFailure(m_out);
    m_written += bytes.size();
}

} // namespace soap
