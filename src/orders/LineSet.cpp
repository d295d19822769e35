/*
 * Keeps the order's lines in a plain list, searched by article, colour and size. Loaded lines may
 * repeat a key, but put leaves a single line for the key it writes. Loading and put both report
 * references to noteReference, which tracks the lowest one seen, so that nextFreeReference can
 * hand out the number below it. Handing one out reserves nothing: until a line with it is put, the
 * same number is offered again.
 */
#include "orders/LineSet.h"

#include "formats/Amounts.h"

#include <algorithm>

namespace orders {
namespace {

using Linha = dao::EncomendaLinha;

// This number is itself a free text's reference, while -9999 is not. An order without free text
// gets -10001 as its first.
constexpr int highestFreeReference = -10000;

/// Only a negative number can be a free text's reference. An article's code is told apart by its first
/// character, without reading it as a number, for this is asked of every line of a long order.
bool isNegative(const QString &refArtigo)
{
    // Leading blanks are skipped; an empty or blank reference is not negative.
    const auto first = std::ranges::find_if_not(refArtigo, [](QChar c) { return c.isSpace(); });
    return first != refArtigo.end() && *first == '-';
}

dao::EncomendaLinhaArtCor emptyRowFor(const Linha &linha)
{
    return {.refArtigo = linha.refArtigo,
            .nomeArtigo = nameOf(linha),
            .cor = linha.cor,
            .preco = linha.preco,
            .precoArtigo = linha.precoArtigo,
            .precoAlterado = linha.precoAlterado,
            .desconto = linha.desconto,
            .unidade = linha.unidade};
}

} // namespace

bool isNone(const QString &colourOrSize)
{
    return colourOrSize.isEmpty() || colourOrSize == noColour;
}

bool isFreeText(const QString &refArtigo)
{
    // The sign is tested first, so ordinary article codes are not converted to numbers.
    return isNegative(refArtigo) && formats::toNumber(refArtigo) <= highestFreeReference;
}

QString nameOf(const Linha &linha)
{
    return linha.descricao.isEmpty() ? linha.nomeArtigo : linha.descricao;
}

LineSet::LineSet(QList<Linha> linhas) : m_linhas(std::move(linhas)), m_numLinhaLivre(highestFreeReference)
{
    // With -10004 among the loaded lines, the next free reference is -10005.
    for (const Linha &linha : std::as_const(m_linhas))
        noteReference(linha.refArtigo);
}

QList<Linha> LineSet::linhasOf(const QString &refArtigo) const
{
    QList<Linha> found;
    std::ranges::copy_if(m_linhas, std::back_inserter(found),
                         [&](const Linha &linha) { return linha.refArtigo == refArtigo; });
    return found;
}

std::optional<Linha> LineSet::find(const LineKey &key) const
{
    const auto linha = std::ranges::find_if(m_linhas, [&key](const Linha &held) { return key.isOf(held); });
    return linha != m_linhas.end() ? std::optional(*linha) : std::nullopt;
}

QList<dao::EncomendaLinhaArtCor> LineSet::linhasArtCor() const
{
    QList<dao::EncomendaLinhaArtCor> rows;
    // Maps article and colour to a row's index, which stays valid when the list grows and moves
    // its rows. Rows appear in the order in which their first line does.
    QHash<std::pair<QString, QString>, qsizetype> positions;
    for (const Linha &linha : m_linhas) {
        const std::pair key{linha.refArtigo, linha.cor};
        if (!positions.contains(key)) {
            positions.insert(key, rows.size());
            rows << emptyRowFor(linha);
        }
        dao::EncomendaLinhaArtCor &row = rows[positions[key]];
        row.quantidade = addQuantities(row.quantidade, linha.quantidade);
        // Rounded at each addition, so that fractions of a cent do not pile up over many lines.
        row.valor = formats::roundToCents(row.valor + linha.valor);
    }
    return rows;
}

void LineSet::put(const Linha &linha)
{
    const LineKey key = LineKey::of(linha);
    const auto isOfKey = [&key](const Linha &held) { return key.isOf(held); };
    const qsizetype position = std::ranges::find_if(std::as_const(m_linhas), isOfKey) - m_linhas.cbegin();
    // A key not found yields the list's size, and the line goes to the end.
    if (position == m_linhas.size()) {
        m_linhas.append(linha);
    } else {
        // In the place of the first line of its key, and the only one.
        m_linhas[position] = linha;
        // Starts behind the line just written, which has the same key and would otherwise be
        // erased too.
        m_linhas.erase(std::remove_if(m_linhas.begin() + position + 1, m_linhas.end(), isOfKey),
                       m_linhas.end());
    }
    noteReference(key.refArtigo);
}

void LineSet::remove(const LineKey &key)
{
    // Takes out every line of the key, repeated ones included; an unknown key changes nothing.
    // m_numLinhaLivre is not raised again, so a removed free-text reference is not reused.
    m_linhas.removeIf([&key](const Linha &linha) { return key.isOf(linha); });
}

void LineSet::removeArticle(const QString &refArtigo)
{
    m_linhas.removeIf([&](const Linha &linha) { return linha.refArtigo == refArtigo; });
}

void LineSet::spreadDiscount(const QString &refArtigo, const Price &price)
{
    for (Linha &linha : m_linhas) {
        // Lines that already have this discount are skipped and keep their own price, even if it
        // differs from the one passed.
        if (linha.refArtigo == refArtigo && linha.desconto != price.desconto())
            price.apply(linha, price.precoLiq());
    }
}

void LineSet::noteReference(const QString &refArtigo)
{
    if (!isNegative(refArtigo))
        return;
    // The minimum ignores negative numbers above the limit: "-5" leaves -10000 in place.
    m_numLinhaLivre = std::min<qint64>(m_numLinhaLivre, formats::toWhole(formats::toNumber(refArtigo)));
}

} // namespace orders
