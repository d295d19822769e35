#include "backoffice/wire/GrownAnswer.h"

#include "backoffice/Call.h"

#include <QtEndian>

namespace backoffice {
namespace {

// Where the file's header keeps what the added pages change.
constexpr qsizetype pageCountAt = 28;
constexpr qsizetype firstTrunkAt = 32;
constexpr qsizetype freePagesAt = 36;
constexpr qsizetype vacuumRootAt = 52; ///< Not nought in a file whose pages are mapped for vacuuming.

quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

void putNumber(QByteArray &bytes, qsizetype at, qint64 number)
{
    qToBigEndian(quint32(number), bytes.data() + at);
}

/// Base64 goes in lines of this many characters, each of this many bytes.
constexpr qsizetype lineLength = 76;
constexpr qsizetype bytesInLine = lineLength / 4 * 3;

struct Decoration
{
    QByteArray before;
    QByteArray after;
};

/// Around each line of the form in pieces, by the line's place in a round of four.
const Decoration pieceDecorations[] = {
    {"<![CDATA[", "\r\n]]>"}, {"", "\n"}, {"<!-- a page -->", "\n"}, {"", "&#13;\n"}};
constexpr qsizetype roundLength = std::size(pieceDecorations);

qsizetype decorationLength(qsizetype line)
{
    const Decoration &decoration = pieceDecorations[line % roundLength];
    return decoration.before.size() + decoration.after.size();
}

const QByteArray sectionStart = "<![CDATA[";
const QByteArray sectionEnd = "]]>";

qint64 cellLength(qint64 fileSize, CellForm form)
{
    const qint64 base64 = (fileSize + 2) / 3 * 4;
    switch (form) {
    case CellForm::OneLine:
        return base64;
    case CellForm::OneSection:
        return base64 + sectionStart.size() + sectionEnd.size();
    case CellForm::Pieces:
        break;
    }
    const qint64 lines = (base64 + lineLength - 1) / lineLength;
    qint64 decorations = 0;
    for (qsizetype line = 0; line < roundLength; ++line)
        decorations += decorationLength(line);
    decorations *= lines / roundLength;
    for (qint64 line = lines / roundLength * roundLength; line < lines; ++line)
        decorations += decorationLength(line);
    return base64 + decorations;
}

/// Makes the answer a piece at a time: the head, the cell a few hundred kilobytes at a time, the tail.
class Encoder
{
public:
    Encoder(const QByteArray &head, GrownDatabase file, const QByteArray &tail, CellForm form)
        : m_head(head), m_tail(tail), m_file(std::move(file)), m_form(form)
    {
        if (m_form == CellForm::OneSection) {
            m_head += sectionStart;
            m_tail.prepend(sectionEnd);
        }
    }

    QByteArray next()
    {
        if (!m_headGiven) {
            m_headGiven = true;
            return m_head;
        }
        constexpr qsizetype piece = bytesInLine * 4096;
        while (m_raw.size() < piece && m_nextPage <= m_file.pages())
            m_raw += m_file.page(m_nextPage++);
        if (m_raw.isEmpty())
            return std::exchange(m_tail, {});
        const bool last = m_nextPage > m_file.pages();
        const qsizetype taken = last ? m_raw.size() : m_raw.size() / bytesInLine * bytesInLine;
        const QByteArray base64 = m_raw.first(taken).toBase64();
        m_raw.remove(0, taken);
        return m_form == CellForm::Pieces ? inPieces(base64) : base64;
    }

private:
    QByteArray inPieces(const QByteArray &base64)
    {
        QByteArray pieces;
        for (qsizetype at = 0; at < base64.size(); at += lineLength, ++m_line) {
            const Decoration &decoration = pieceDecorations[m_line % roundLength];
            pieces += decoration.before + base64.mid(at, lineLength) + decoration.after;
        }
        return pieces;
    }

    QByteArray m_head;
    QByteArray m_tail;
    GrownDatabase m_file;
    CellForm m_form;
    bool m_headGiven = false;
    qint64 m_nextPage = 1;
    QByteArray m_raw; ///< Read from the file and not yet encoded.
    qint64 m_line = 0;
};

} // namespace

GrownDatabase::GrownDatabase(QByteArray file) : m_file(std::move(file))
{
    constexpr qsizetype headerSize = 100;
    if (m_file.size() < headerSize || !m_file.startsWith(QByteArray("SQLite format 3", 16)))
        throw BadRequest{"The file is no database"};
    const quint16 size = qFromBigEndian<quint16>(m_file.constData() + 16);
    m_pageSize = size == 1 ? 1 << 16 : size;
    if (m_pageSize < 512 || m_file.size() % m_pageSize != 0 || numberAt(m_file, vacuumRootAt) != 0)
        throw BadRequest{"The database's pages cannot simply be added to"};
    m_pages = ownPages();
    // As many leaves as SQLite itself puts in a trunk of the free list.
    const qint64 usable = m_pageSize - quint8(m_file[20]);
    m_leavesInTrunk = usable / 4 - 8;
    m_ownTrunk = numberAt(m_file, firstTrunkAt);
}

void GrownDatabase::growTo(qint64 pages)
{
    m_pages = std::max(pages, ownPages());
}

QByteArray GrownDatabase::page(qint64 number) const
{
    const qint64 own = ownPages();
    if (number == 1) {
        QByteArray first = m_file.first(m_pageSize);
        const qint64 added = m_pages - own;
        if (added > 0) {
            putNumber(first, pageCountAt, m_pages);
            putNumber(first, firstTrunkAt, own + 1);
            putNumber(first, freePagesAt, numberAt(first, freePagesAt) + added);
        }
        return first;
    }
    if (number <= own)
        return m_file.sliced((number - 1) * m_pageSize, m_pageSize);

    // The added pages are runs of a trunk and the leaves that it lists; the last trunk leads to the file's
    // own free list.
    QByteArray page(m_pageSize, '\0');
    const qint64 run = m_leavesInTrunk + 1;
    if ((number - own - 1) % run == 0) {
        const qint64 leaves = std::min(m_leavesInTrunk, m_pages - number);
        putNumber(page, 0, number + run <= m_pages ? number + run : m_ownTrunk);
        putNumber(page, 4, leaves);
        for (qint64 leaf = 1; leaf <= leaves; ++leaf)
            putNumber(page, 4 + 4 * leaf, number + leaf);
    }
    return page;
}

HttpResponse::Stream grownAnswer(const QByteArray &head, const QByteArray &file, const QByteArray &tail,
                                 qint64 size, CellForm form)
{
    GrownDatabase grown(file);
    const auto length = [&](qint64 pages) {
        return head.size() + cellLength(pages * grown.pageSize(), form) + tail.size();
    };
    if (length(grown.pages()) > size)
        throw BadRequest{"The file does not fit in an answer of that size"};
    // The most pages that fit, between a number that does and one that cannot, as base64 is longer.
    qint64 fits = grown.pages();
    qint64 tooMany = size / grown.pageSize() + 1;
    while (tooMany - fits > 1) {
        const qint64 middle = fits + (tooMany - fits) / 2;
        (length(middle) <= size ? fits : tooMany) = middle;
    }
    grown.growTo(fits);
    auto encoder = std::make_shared<Encoder>(head, std::move(grown), tail, form);
    return {.length = length(fits), .next = [encoder] { return encoder->next(); }};
}

} // namespace backoffice
