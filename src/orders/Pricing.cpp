/*
 * Works out net prices, VAT and order totals. A `Price` holds the price and discount and writes
 * them into a line with `apply`; `totalsOf` adds up lines, relying on the `valor` and `valorSD`
 * that `apply` sets. Where rounding falls is part of the result, so moving a step can shift a
 * total by a cent.
 */
#include "orders/Pricing.h"

#include "dao/EncomendaLinhaDAO.h"
#include "dao/TaxasIVADAO.h"
#include "formats/Amounts.h"

using formats::roundToCents;

namespace orders {
namespace {

// Values of a client's `regiva`. Any other imposes one fixed table.
constexpr int clientsOwnTable = 0;
constexpr int articlesTable = 1;
constexpr int imposedTable = 2;

constexpr int quantityDecimals = 6;

double discounted(double preco, double desconto)
{
    return roundToCents(preco * (1 - desconto / 100));
}

int vatTable(const dao::Cliente &cliente, const dao::Artigo &artigo)
{
    switch (cliente.regiva) {
    case clientsOwnTable:
        return cliente.tabiva > 0 ? cliente.tabiva : artigo.tabiva;
    case articlesTable:
        return artigo.tabiva;
    default:
        return imposedTable;
    }
}

} // namespace

// `m_precoLiq` is computed from the clamped `m_desconto`, so it must stay declared after it.
Price::Price(double preco, double desconto)
    : m_preco(preco),
      m_desconto(std::clamp(desconto, 0.0, fullDiscount)),
      m_precoLiq(discounted(preco, m_desconto))
{
}

Price Price::of(const dao::EncomendaLinha &linha)
{
    Price price(dao::priceBeforeDiscount(linha), linha.desconto);
    // The line's own net price replaces the recomputed one, which could differ by a cent after
    // working back.
    price.m_precoLiq = roundToCents(linha.preco);
    return price;
}

// 1.236 with 10 % off gives 1.11 directly, but 1.12 from 1.24.
double Price::precoLiqFromCents() const
{
    return discounted(roundToCents(m_preco), m_desconto);
}

void Price::apply(dao::EncomendaLinha &linha, double precoLiq) const
{
    linha.precoAlterado = m_preco;
    linha.desconto = m_desconto;
    linha.preco = precoLiq;
    linha.valor = roundToCents(linha.quantidade * precoLiq);
    linha.valorSD = roundToCents(linha.quantidade * m_preco);
}

Vat vatFor(const dao::Cliente &cliente, const dao::Artigo &artigo)
{
    const int table = vatTable(cliente, artigo);
    return {table, dao::TaxasIVADAO::GetIVAByID(table).value_or(0)};
}

Totals totalsOf(const QList<dao::EncomendaLinha> &linhas, double descontoGlobal)
{
    Totals totals;
    for (const dao::EncomendaLinha &linha : linhas) {
        totals.quantidade += linha.quantidade;
        // Goods are summed unrounded, but VAT is taken from the line's rounded value.
        totals.mercadoria += linha.quantidade * linha.preco;
        totals.mercadoriaBruto += linha.valorSD;
        totals.iva += linha.valor * linha.iva / 100;
    }
    totals.mercadoria = roundToCents(totals.mercadoria);
    totals.mercadoriaBruto = roundToCents(totals.mercadoriaBruto);
    // The discount lowers VAT as well: 100 of goods with 23 of VAT, less 10 %, make 90 + 20.70 =
    // 110.70.
    totals.descComercial = totals.mercadoria * descontoGlobal / 100;
    totals.liquido = roundToCents(totals.mercadoria - totals.descComercial);
    totals.iva = roundToCents(totals.iva - totals.iva * descontoGlobal / 100);
    totals.documento = roundToCents(totals.liquido + totals.iva);
    return totals;
}

double roundQuantity(double quantidade)
{
    return formats::roundTo(quantidade, quantityDecimals);
}

double addQuantities(double a, double b)
{
    return roundQuantity(a + b);
}

} // namespace orders
