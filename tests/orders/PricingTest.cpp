#include "orders/Pricing.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/TaxasIVADAO.h"
#include "orders/LineTexts.h"
#include "support/Sandbox.h"

using namespace orders;
using namespace testing;

namespace {

using Pricing = Sandbox;

dao::EncomendaLinha line(double quantidade, Price price, int iva = 0)
{
    dao::EncomendaLinha linha{.quantidade = quantidade, .iva = iva};
    price.apply(linha, price.precoLiqFromCents());
    return linha;
}

TEST_F(Pricing, TotalsAreRoundedOnlyAtTheirOwnSteps)
{
    const auto shirts = line(3, Price(9.99, 10), 23);
    EXPECT_THAT((std::array{shirts.preco, shirts.valor, shirts.valorSD}), ElementsAre(8.99, 26.97, 29.97));
    EXPECT_THAT(totalsOf({shirts, line(2, Price(12.5), 6)}, 5),
                FieldsAre(5, 51.97, 54.97, DoubleEq(2.5985), 49.37, 7.32, 56.69));

    const auto half = line(0.5, Price(0.05));
    EXPECT_EQ(half.valor, 0.03);
    EXPECT_EQ(totalsOf({half, half}, 0).mercadoria, 0.05);
}

TEST_F(Pricing, ALineGivesItsGrossPriceBack)
{
    for (const double desconto : {0.0, 10.0, 100.0}) {
        const Price price = Price::of(line(3, Price(9.99, desconto)));
        EXPECT_EQ(price.preco(), 9.99);
        EXPECT_EQ(price.desconto(), desconto);
    }
}

TEST_F(Pricing, VatFollowsTheClientsRegime)
{
    dao::TaxasIVADAO::populateDatabase(formats::Table({"codigo", "taxa"}, {{2, 23.0}, {3, 6.5}, {4, 13.0}}));
    struct Case
    {
        int regiva, clientsTable, table, rate;
    };
    for (const Case c : {Case{0, 3, 3, 6}, {0, 0, 4, 13}, {1, 3, 4, 13}, {2, 3, 2, 23}, {0, 9, 9, 0}}) {
        EXPECT_THAT(vatFor({.tabiva = c.clientsTable, .regiva = c.regiva}, {.tabiva = 4}),
                    FieldsAre(c.table, c.rate));
    }
}

using LineTexts = Sandbox;

TEST_F(LineTexts, TheNameIsCutOnlyBeforeAColour)
{
    const QList<std::pair<LineKey, QString>> cases = {
        {{"A", "-", "-"}, "A - Poplin Shirt"},         {{"A", "", "M"}, "A - Poplin Shirt - M"},
        {{"A", "Red", ""}, "A(Poplin S) - Red"},       {{"A", "Red", "M"}, "A(Poplin S) - Red - M"},
        {{"-10000", "-", ""}, "Livre - Poplin Shirt"}, {{"-9999", "-", ""}, "-9999 - Poplin Shirt"},
    };
    for (const auto &[key, heading] : cases)
        EXPECT_EQ(DevolveCabecalho(key, "Poplin Shirt"), heading);
}

TEST_F(LineTexts, TheBackOfficesUnitComesFirst)
{
    EXPECT_EQ(DevolveUnidade("Kg"), "Kg");
    EXPECT_EQ(DevolveUnidade(""), "Un");
    varGlobal().UnidadeMedida = "Par";
    EXPECT_EQ(DevolveUnidade("Kg"), "Par");
}

} // namespace
