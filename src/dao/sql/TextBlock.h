#pragma once

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace dao {

/// Texts kept one after the other in a single block of UTF-8, for a list of tens of thousands that is mostly
/// counted and searched, such as the codes of the articles found: each text becomes a `QString` only when it
/// is asked for, where a `QStringList` would allocate every one of them. Copies share the block.
class TextBlock
{
public:
    qsizetype size() const { return m_texts ? qsizetype(m_texts->ends.size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    QByteArrayView utf8At(qsizetype index) const;
    QString at(qsizetype index) const { return QString::fromUtf8(utf8At(index)); }
    /// Those from `first` on, as many as there are up to `count`.
    QStringList mid(qsizetype first, qsizetype count) const;
    QStringList toList() const { return mid(0, size()); }
    /// The first index of the text; -1 when it is not there.
    qsizetype indexOf(const QString &text) const;

    void append(QByteArrayView utf8);

private:
    struct Texts
    {
        std::string bytes;
        /// Where each text ends in the block; the next begins there.
        std::vector<qsizetype> ends;
    };

    /// Null while empty. Appending to a block that a copy shares copies it first.
    std::shared_ptr<Texts> m_texts;
};

} // namespace dao
