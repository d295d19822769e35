#pragma once

#include "dao/records/Cor.h"
#include "dao/records/Tamanho.h"
#include "orders/LineSet.h"

namespace orders {

/// One article's quantities by colour and size, while they are entered. It holds the sizes of the selected
/// colour; those of the other colours are in the order's lines, where a change of colour puts them.
///
/// An article without colours has one colour that stands for none, and likewise for sizes. A colour or size
/// that only the order's lines still know is offered too, so that those lines can be seen and removed.
class Grid
{
public:
    /// Opens an article, or a free-text reference, on the lines that the order has of it. Nothing else
    /// here reads the store.
    Grid(LineSet &lines, const dao::Cliente &cliente, const QString &refArtigo);

    const dao::Artigo &artigo() const { return m_artigo; }
    bool isFreeText() const { return orders::isFreeText(m_artigo.codigo); }
    /// Only for a free-text article, whose description is the representative's.
    void setDescricao(const QString &descricao) { m_artigo.descricao = descricao; }

    const Price &price() const { return m_price; }
    void setPrice(const Price &price) { m_price = price; }

    /// Each with the quantity in that colour.
    const QList<dao::Cor> &cores() const { return m_cores; }
    /// Each with its quantity and volumes in the selected colour.
    const QList<dao::Tamanho> &tamanhos() const { return m_tamanhos; }
    bool hasColours() const;
    bool hasSizes() const;
    /// -1 when there is none of that name.
    int rowOfColour(const QString &cor) const;
    int rowOfSize(const QString &tamanho) const;

    int colourRow() const { return m_colourRow; }
    int sizeRow() const { return m_sizeRow; }
    const dao::Cor &cor() const { return m_cores[m_colourRow]; }
    const dao::Tamanho &tamanho() const { return m_tamanhos[m_sizeRow]; }

    /// Fills the sizes from the order's lines of that colour, and selects the first.
    void showColour(int row);
    void selectSize(int row) { m_sizeRow = row; }

    // Of the selected size. Neither goes below 0.
    void setQuantity(double quantidade);
    void setVolume(int volume);

    /// The article's quantity in all colours, and what that is worth.
    double unidades() const;
    double valor() const;

    /// Makes the order's lines of the selected colour what the sizes say.
    void commit();
    /// The same, and gives the discount to the article's other colours too.
    void confirm();
    void removeColour();

private:
    void readArticle(const dao::Cliente &cliente, const QList<dao::EncomendaLinha> &held);
    void listColoursAndSizes(const QList<dao::EncomendaLinha> &held);
    LineKey keyOf(const dao::Tamanho &size) const;
    dao::EncomendaLinha lineFor(const dao::Tamanho &size) const;

    LineSet &m_lines;
    dao::Artigo m_artigo;
    double m_precoArtigo = 0;
    Vat m_vat;
    Price m_price;
    QList<dao::Cor> m_cores;
    QList<dao::Tamanho> m_tamanhos;
    int m_colourRow = 0;
    int m_sizeRow = 0;
};

} // namespace orders
