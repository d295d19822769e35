#include "dao/sql/TextBlock.h"

namespace dao {

QByteArrayView TextBlock::utf8At(qsizetype index) const
{
    const qsizetype start = index == 0 ? 0 : m_ends[index - 1];
    return QByteArrayView(m_bytes).sliced(start, m_ends[index] - start);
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
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype index = 0; index < size(); ++index) {
        if (utf8At(index) == utf8)
            return index;
    }
    return -1;
}

void TextBlock::append(QByteArrayView utf8)
{
    m_bytes.append(utf8);
    m_ends << m_bytes.size();
}

} // namespace dao
