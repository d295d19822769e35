/*
 * Works as a buffer between the article panel and the order's LineSet. Opening gathers the
 * article's colours and sizes from the store and from the lines already held, then picks a price
 * and shows the first colour. Quantities are typed into m_tamanhos, which describes the selected
 * colour alone; commit turns them into lines, and showColour reads them back. A change of colour
 * without a commit before it therefore drops what was typed. Colour totals are kept in m_cores, so
 * the article's sum needs no look at the lines.
 */
#include "orders/Grid.h"

#include "dao/ArtigoDAO.h"
#include "dao/CorDAO.h"
#include "dao/TamanhoDAO.h"
#include "formats/Amounts.h"

namespace orders {
namespace {

using Linha = dao::EncomendaLinha;

template <typename Record>
int rowOf(const QList<Record> &records, const QString &name, QString Record::*field)
{
    const auto found = std::ranges::find(records, name, field);
    return found != records.end() ? int(found - records.begin()) : -1;
}

/// Each name once, for two rows of one name would write the same line.
template <typename Record>
void addOnce(QList<Record> &records, const Record &record, QString Record::*field)
{
    if (rowOf(records, record.*field, field) < 0)
        records << record;
}

template <typename Record>
double quantityOf(const QList<Record> &records)
{
    double sum = 0;
    for (const Record &record : records)
        sum = addQuantities(sum, record.quantidade);
    return sum;
}

/// The line whose price the article opens at: the last that orders something.
const Linha &pricingLine(const QList<Linha> &held)
{
    // Searched from the end: with quantities 5, 3 and 0 the line with 3 is taken. If none orders
    // anything the last line serves, so the list must not be empty.
    const auto ordered =
        std::find_if(held.rbegin(), held.rend(), [](const Linha &linha) { return linha.quantidade > 0; });
    return ordered != held.rend() ? *ordered : held.last();
}

} // namespace

Grid::Grid(LineSet &lines, const dao::Cliente &cliente, const QString &refArtigo)
    : m_lines(lines), m_artigo{.codigo = refArtigo}
{
    const QList<Linha> held = lines.linhasOf(refArtigo);
    // The order matters: the article's price and stored colours come first, the held lines then
    // add what is missing, and showColour needs at least one colour and one size to exist.
    readArticle(cliente, held);
    listColoursAndSizes(held);
    m_price = held.isEmpty() ? Price(formats::roundToCents(m_precoArtigo)) : Price::of(pricingLine(held));
    showColour(0);
}

void Grid::readArticle(const dao::Cliente &cliente, const QList<Linha> &held)
{
    if (const auto stored =
            isFreeText() ? std::nullopt : dao::ArtigoDAO::getArtigoByCodigo(m_artigo.codigo)) {
        m_artigo = *stored;
        m_precoArtigo = m_artigo.preco(cliente.tabpreco);
        m_vat = vatFor(cliente, m_artigo);
        for (const dao::Cor &cor : dao::CorDAO::getAllCoresArtigo(m_artigo.cor))
            addOnce(m_cores, cor, &dao::Cor::_Cor);
        for (const dao::Tamanho &tamanho : dao::TamanhoDAO::getAllTamanhosArtigo(m_artigo.tamanho))
            addOnce(m_tamanhos, tamanho, &dao::Tamanho::_Tamanho);
    } else if (!held.isEmpty()) {
        // For free text, or an article the store does not have, the last held line supplies name,
        // unit, price and tax. Without such a line the defaults stay, with a price of 0.
        const Linha &linha = held.last();
        m_artigo.descricao = nameOf(linha);
        m_artigo.unidade = linha.unidade;
        m_precoArtigo = linha.precoArtigo;
        m_vat = {linha.tabiva, linha.iva};
    }
}

void Grid::listColoursAndSizes(const QList<Linha> &held)
{
    for (const Linha &linha : held) {
        addOnce(m_cores, {._Cor = linha.cor}, &dao::Cor::_Cor);
        addOnce(m_tamanhos, {._Tamanho = linha.tamanho}, &dao::Tamanho::_Tamanho);
        // Totals are summed for all colours here because showColour works out just the selected
        // one. The row is sure to exist, as addOnce has run for this colour.
        double &total = m_cores[rowOfColour(linha.cor)].quantidade;
        total = addQuantities(total, linha.quantidade);
    }
    // cor() and tamanho() index these lists without a check, so neither may stay empty.
    if (m_cores.isEmpty())
        m_cores << dao::Cor{._Cor = noColour};
    if (m_tamanhos.isEmpty())
        m_tamanhos << dao::Tamanho{._Tamanho = ""};
}

bool Grid::hasColours() const
{
    // A single colour counts only if it has a real name; a lone "-" or empty one means the article
    // has none.
    return m_cores.size() > 1 || !isNone(cor()._Cor);
}

bool Grid::hasSizes() const
{
    return m_tamanhos.size() > 1 || !isNone(tamanho()._Tamanho);
}

int Grid::rowOfColour(const QString &cor) const
{
    return rowOf(m_cores, cor, &dao::Cor::_Cor);
}

int Grid::rowOfSize(const QString &tamanho) const
{
    return rowOf(m_tamanhos, tamanho, &dao::Tamanho::_Tamanho);
}

void Grid::showColour(int row)
{
    // Must be set before the loop, because keyOf takes the colour from it.
    m_colourRow = row;
    m_sizeRow = 0;
    const QList<Linha> held = m_lines.linhasOf(m_artigo.codigo);
    for (dao::Tamanho &size : m_tamanhos) {
        size.quantidade = size.volume = 0;
        const LineKey key = keyOf(size);
        for (const Linha &linha : held) {
            if (key.isOf(linha)) {
                // Several lines may share a key in a loaded order; they are shown as one sum, and
                // a commit then leaves one line for them.
                size.quantidade = addQuantities(size.quantidade, linha.quantidade);
                size.volume += linha.volume;
            }
        }
    }
    m_cores[row].quantidade = quantityOf(m_tamanhos);
}

void Grid::setQuantity(double quantidade)
{
    m_tamanhos[m_sizeRow].quantidade = std::max(quantidade, 0.0);
    // The colour's total follows at once, so unidades() includes quantities not yet committed.
    m_cores[m_colourRow].quantidade = quantityOf(m_tamanhos);
}

void Grid::setVolume(int volume)
{
    m_tamanhos[m_sizeRow].volume = std::max(volume, 0);
}

double Grid::unidades() const
{
    return quantityOf(m_cores);
}

double Grid::valor() const
{
    return formats::roundToCents(unidades() * m_price.precoLiq());
}

// A size at 0 loses its line, so clearing a quantity and committing deletes it from the order.
void Grid::commit()
{
    for (const dao::Tamanho &size : std::as_const(m_tamanhos)) {
        // A free-text line without a quantity is a remark.
        if (size.quantidade > 0 || isFreeText())
            m_lines.put(lineFor(size));
        else
            m_lines.remove(keyOf(size));
    }
}

void Grid::confirm()
{
    // Commits first, so the selected colour's lines carry the new price already and spreadDiscount
    // has just the other colours to adjust.
    commit();
    m_lines.spreadDiscount(m_artigo.codigo, m_price);
}

void Grid::removeColour()
{
    for (const dao::Tamanho &size : std::as_const(m_tamanhos))
        m_lines.remove(keyOf(size));
    // Rereads the lines just removed, which brings the quantities to 0; the colour itself stays in
    // the list.
    showColour(m_colourRow);
}

LineKey Grid::keyOf(const dao::Tamanho &size) const
{
    return {m_artigo.codigo, cor()._Cor, size._Tamanho};
}

Linha Grid::lineFor(const dao::Tamanho &size) const
{
    // Starting from the held line preserves the fields that are not set below.
    const std::optional<Linha> held = m_lines.find(keyOf(size));
    Linha linha = held.value_or(Linha{.refArtigo = m_artigo.codigo,
                                      .nomeArtigo = isFreeText() ? "" : m_artigo.descricao,
                                      .cor = cor()._Cor,
                                      .tamanho = size._Tamanho,
                                      .precoArtigo = m_precoArtigo,
                                      .unidade = m_artigo.unidade});
    if (isFreeText())
        linha.descricao = m_artigo.descricao;
    linha.quantidade = size.quantidade;
    linha.volume = size.volume;
    // An existing line of an article without sizes keeps the tax it was stored with; new lines and
    // those with sizes take the tax found at opening.
    if (!held || hasSizes()) {
        linha.tabiva = m_vat.tabiva;
        linha.iva = m_vat.iva;
    }
    // Only a new line of an article without sizes gets precoLiq(); the others get
    // precoLiqFromCents().
    m_price.apply(linha, held || hasSizes() ? m_price.precoLiqFromCents() : m_price.precoLiq());
    return linha;
}

} // namespace orders
