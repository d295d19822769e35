/*
 * Packs texts into one shared buffer and finds each by the end offsets of itself and its
 * predecessor. Reading leaves the buffer alone; only appending may replace it.
 */
#include "dao/sql/TextBlock.h"

namespace dao {

QByteArrayView TextBlock::utf8At(qsizetype index) const
{
    const std::vector<qsizetype> &ends = m_texts->ends;
    // With ends 3 and 5, text 1 is bytes 3 and 4. The index must be below `size()`, as nothing
    // checks it here.
    const qsizetype start = index == 0 ? 0 : ends[size_t(index - 1)];
    return QByteArrayView(m_texts->bytes.data() + start, ends[size_t(index)] - start);
}

QStringList TextBlock::mid(qsizetype first, qsizetype count) const
{
    QStringList texts;
    const qsizetype last = qMin(first + qMax<qsizetype>(count, 0), size());
    texts.reserve(qMax<qsizetype>(last - first, 0));
    for (qsizetype index = qMax<qsizetype>(first, 0); index < last; ++index)
        texts << at(index);
    return texts;
}

qsizetype TextBlock::indexOf(const QString &text) const
{
    // Encoding the sought text once lets the loop compare bytes without decoding any entry.
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype index = 0; index < size(); ++index) {
        if (utf8At(index) == utf8)
            return index;
    }
    return -1;
}

void TextBlock::append(QByteArrayView utf8)
{
    if (!m_texts)
        m_texts = std::make_shared<Texts>();
    else if (m_texts.use_count() > 1)
        m_texts = std::make_shared<Texts>(*m_texts);
    m_texts->bytes.append(utf8.data(), size_t(utf8.size()));
    m_texts->ends.push_back(qsizetype(m_texts->bytes.size()));
}

} // namespace dao
