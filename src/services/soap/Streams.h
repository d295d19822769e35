#pragma once

#include "services/soap/Values.h"

#include <QFile>
#include <QIODevice>

#include <memory>
#include <variant>

/// What lets a request or an answer be larger than memory: they pass through in pieces.
namespace soap {

/// A request body that goes out once, in order: bytes as they stand, and files encoded as they are read.
class RequestBody : public QIODevice
{
public:
    struct File
    {
        QString path;
        ValueType type;
    };
    using Piece = std::variant<QByteArray, File>;

    /// Throws a `Fault` when a file cannot be read.
    explicit RequestBody(QList<Piece> pieces);

    bool isSequential() const override { return true; }
    qint64 size() const override { return m_size; }
    qint64 bytesAvailable() const override { return m_size - m_taken; }
    /// Qt must not send it a second time.
    bool reset() override { return m_taken == 0; }

private:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }
    /// The next bytes to hand out; false at the end, or when a file has changed under us.
    bool refill();

    QList<Piece> m_pieces;
    QList<qint64> m_fileSizes; ///< As they were when the request was made, which its length tells.
    qsizetype m_next = 0;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileLeft = 0;
    ValueType m_fileType = ValueType::Base64;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    qint64 m_size = 0;
    qint64 m_taken = 0;
};

/// A document as it stands in `source`, with an empty comment put into every long run of text.
/// `QXmlStreamReader` holds a text whole until its end, which for a database in base64 is more than a phone
/// has; after a comment it hands over what it has read so far. The text is the same, only cut in pieces.
class TextSlicer : public QIODevice
{
public:
    static constexpr qsizetype sliceLength = 1 << 16;

    explicit TextSlicer(QIODevice &source);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_out.size() - m_at + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_at == m_out.size() && m_source.atEnd(); }

private:
    enum class State {
        Start,
        Content,
        Reference,
        Opened,
        Tag,
        Quoted,
        Comment,
        Instruction,
        Data,
        Declaration
    };

    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }
    void pass(const QByteArray &in);
    void take(char byte);

    QIODevice &m_source;
    State m_state = State::Start;
    QByteArray m_opening; ///< What follows "<", until it tells which markup this is.
    char m_quote = 0;
    QByteArray m_tail;   ///< The last bytes of markup, to find its end.
    qsizetype m_run = 0; ///< Bytes of text since the last markup.
    char m_previous = 0;
    bool m_sliced = true; ///< Not for an encoding other than UTF-8 and its kin.
    QByteArray m_out;
    qsizetype m_at = 0;
};

/// Decodes base64 or hex that comes in pieces, and writes the bytes as they come.
class BytesDecoder
{
public:
    BytesDecoder(ValueType type, QIODevice &out) : m_type(type), m_out(out) {}

    /// Throws a `Fault` for what is not of the type, and a `std::runtime_error` when `out` takes no more.
    void add(QStringView text);
    void finish();
    qint64 written() const { return m_written; }

private:
    void decode(qsizetype length);

    ValueType m_type;
    QIODevice &m_out;
    QByteArray m_pending;
    bool m_ended = false; ///< Base64 padding came.
    qint64 m_written = 0;
};

} // namespace soap
