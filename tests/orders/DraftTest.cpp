/*
 * Checks what an order draft fills in, keeps and passes on when it is saved. The kind of a new
 * order and the current visit come from the shared `varGlobal()`, which each test sets before it
 * makes its draft, and the results are read back from the store through `EncomendaDAO`.
 */
#include "orders/Draft.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/EncomendaDAO.h"
#include "support/Demonstration.h"
#include "support/Sandbox.h"

using dao::EncomendaDAO;
using orders::Draft;

namespace {

struct Drafts : Sandbox
{
    Drafts()
    {
        loadBook();
        varGlobal().TipoDossie = dao::TipoDossie::Orcamento;
    }

    // Only the client and the action are set; number, kind, dates and conditions are for the draft
    // to fill in.
    const dao::Encomenda fresh{.cliente = backoffice::sample::client, .Accao = dao::Accao::Inserir};
};

TEST_F(Drafts, ANewOneTakesItsClientsConditionsAndIsSavedInPreparation)
{
    // Another kind of order on purpose: the new one still gets 42, so the kinds share one
    // numbering.
    EncomendaDAO::create({.nEncomenda = 41, .tipo = dao::TipoDossie::Encomenda});
    Draft draft(fresh);
    draft.lines().put(
        {.refArtigo = "A", .quantidade = 3, .iva = 23, .preco = 8.99, .valorSD = 29.97, .valor = 26.97});
    draft.lines().put(
        {.refArtigo = "B", .quantidade = 2, .iva = 6, .preco = 12.5, .valorSD = 25, .valor = 25});
    draft.save();

    // The gross value is 29.97 + 25 and the commercial discount 29.97 - 26.97. After the 5 %
    // discount the lines are worth 25.6215 and 23.75, with 5.89 and 1.43 of tax at 23 % and 6 %:
    // 7.32 together, and 56.69 in all.
    EXPECT_EQ(EncomendaDAO::getEncomenda(42),
              (dao::Encomenda{.nEncomenda = 42,
                              .tipo = dao::TipoDossie::Orcamento,
                              .cliente = "1001",
                              .encCliente = "42",
                              .data = "2025-3-12",
                              .dataEntrega = "2025-3-12",
                              .cPagamento = "PP",
                              .cEntrega = "NV",
                              .quantidade = 5,
                              .desconto = 5,
                              .valor = 56.69,
                              .valorBruto = 54.97,
                              .valorDescComercial = 3,
                              .valorIva = 7.32,
                              .status = dao::StatusEncomenda::InPreparation}));
}

TEST_F(Drafts, AStoredOneKeepsItsDiscountStatusKindAndVisit)
{
    dao::Encomenda stored{.nEncomenda = 7,
                          .tipo = dao::TipoDossie::Encomenda,
                          .cliente = "1001",
                          .encCliente = "PO-1",
                          .data = "2025-1-2",
                          .cPagamento = "PP",
                          .cEntrega = "TR",
                          .desconto = 9,
                          .status = dao::StatusEncomenda::Released,
                          .idVisita = -4};
    EncomendaDAO::create(stored);
    // Differs from the order's own visit, as the fixture's kind differs from its kind, so that
    // taking either from the globals would show.
    varGlobal().IDVisita = -5;

    Draft draft(stored);
    EXPECT_FALSE(draft.hasChanges());
    // Cleared in the draft and in the expected copy alike. A stored order keeps the empty
    // reference, where a new one gets its number.
    draft.edit().encCliente = stored.encCliente = QString();
    draft.save();
    EXPECT_EQ(EncomendaDAO::getEncomenda(7), stored);

    draft.setPaymentCondition("PP");
    // Choosing the condition again, even the same one, replaces the order's own 9 by the
    // condition's 5.
    EXPECT_EQ(draft.header().desconto, 5);
}

TEST_F(Drafts, OnlyTheVisitThatItWasStartedFromLearnsItsNumber)
{
    varGlobal().visita = dao::Visita{.id = -3};
    Draft(fresh).save();
    // `IDVisita` does not name the visit yet, so the saved order leaves it alone.
    EXPECT_EQ(varGlobal().visita()->IDEncomenda, 0);

    varGlobal().IDVisita = -3;
    Draft(fresh).save();
    EXPECT_EQ(varGlobal().visita()->IDEncomenda, 2);
    EXPECT_EQ(EncomendaDAO::getEncomenda(2)->idVisita, -3);
}

} // namespace
