#pragma once

#include "dao/records/Artigo.h"
#include "dao/records/Cliente.h"
#include "dao/records/EncomendaLinha.h"

/// Every amount of an order is worked out here, and rounded to cents only where this code says so: the back
/// office adds up in the same steps.
namespace orders {

/// The unit price and the line discount under which an article is being ordered.
class Price
{
public:
    static constexpr double fullDiscount = 100;

    /// The discount is kept within 0 to 100.
    explicit Price(double preco = 0, double desconto = 0);
    /// Works the price before the discount back from a line's net price.
    static Price of(const dao::EncomendaLinha &linha);

    /// Before the discount, and as typed: not rounded.
    double preco() const { return m_preco; }
    double desconto() const { return m_desconto; }
    double precoLiq() const { return m_precoLiq; }
    /// The net price from the price in whole cents. It is `precoLiq` unless more decimals were typed.
    double precoLiqFromCents() const;

    /// Gives a line this discount and that net price, and its values for the quantity that it holds.
    void apply(dao::EncomendaLinha &linha, double precoLiq) const;

private:
    double m_preco;
    double m_desconto;
    double m_precoLiq;
};

struct Vat
{
    int tabiva = 0;
    int iva = 0; ///< In whole percent; 0 when the table is not stored.
};

/// The VAT that this client pays on this article.
Vat vatFor(const dao::Cliente &cliente, const dao::Artigo &artigo);

struct Totals
{
    double quantidade = 0;
    double mercadoria = 0;      ///< After the line discounts.
    double mercadoriaBruto = 0; ///< Before them.
    double descComercial = 0;   ///< What the payment condition takes off. Not rounded.
    double liquido = 0;
    double iva = 0;
    double documento = 0;
};

/// `descontoGlobal` is the payment condition's discount in percent.
Totals totalsOf(const QList<dao::EncomendaLinha> &linhas, double descontoGlobal);

/// A sum of quantities without the noise of binary fractions: 0.30000000000000004 is 0.3.
double roundQuantity(double quantidade);
double addQuantities(double a, double b);

} // namespace orders
