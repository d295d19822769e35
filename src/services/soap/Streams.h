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

/// Decodes base64 or hex that comes in pieces, and writes the bytes as they come.
class BytesDecoder
{
public:
    BytesDecoder(ValueType type, QIODevice &out) : m_type(type), m_out(out) {}

    /// Throws a `Fault` for what is not of the type, and a `std::runtime_error` when `out` takes no more.
    void add(QByteArrayView text);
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
