#pragma once

#include "orders/Pricing.h"

namespace orders {

/// The colour of the lines of an article without colours. Their size, without sizes, is empty.
inline const QString noColour = "-";

/// Whether a line's colour or size stands for none.
bool isNone(const QString &colourOrSize);

/// Whether the reference is that of a freely typed line, not an article's code.
bool isFreeText(const QString &refArtigo);

/// The line's own text, or else its article's description.
QString nameOf(const dao::EncomendaLinha &linha);

/// What tells the lines of an order apart.
struct LineKey
{
    static LineKey of(const dao::EncomendaLinha &linha)
    {
        return {linha.refArtigo, linha.cor, linha.tamanho};
    }

    QString refArtigo;
    QString cor;
    QString tamanho;

    bool operator==(const LineKey &) const = default;
    /// The same as comparing with the line's key, without making it: asked of every line of a long order.
    bool isOf(const dao::EncomendaLinha &linha) const
    {
        return linha.tamanho == tamanho && linha.cor == cor && linha.refArtigo == refArtigo;
    }
};

/// The lines of the order being edited, in the order in which they were loaded or added.
class LineSet
{
public:
    explicit LineSet(QList<dao::EncomendaLinha> linhas = {});

    const QList<dao::EncomendaLinha> &linhas() const { return m_linhas; }
    QList<dao::EncomendaLinha> linhasOf(const QString &refArtigo) const;
    std::optional<dao::EncomendaLinha> find(const LineKey &key) const;
    /// The lines added up by article and colour, each row at the prices of its first line.
    QList<dao::EncomendaLinhaArtCor> linhasArtCor() const;

    /// The reference for another free-text line. They count down, and none is given twice.
    QString nextFreeReference() const { return QString::number(m_numLinhaLivre - 1); }

    /// Makes this the one line with its key.
    void put(const dao::EncomendaLinha &linha);
    void remove(const LineKey &key);
    void removeArticle(const QString &refArtigo);
    /// Reprices those of the article's lines that have another discount.
    void spreadDiscount(const QString &refArtigo, const Price &price);

private:
    void noteReference(const QString &refArtigo);

    QList<dao::EncomendaLinha> m_linhas;
    qint64 m_numLinhaLivre;
};

} // namespace orders
