/*
 * Checks the lists of orders and quotes: what a row shows, which order a touch opens, and whether
 * for editing, consulting or as a new one. Most tests put Editor on the order route; it records
 * the order handed to it, and isEditing() compares that with what is expected. The kind of record
 * listed and the user's rights come from varGlobal(), set before the list opens. ClientsOrders
 * does without Editor and goes through the app's own order screen.
 */
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "app/TamiroHomeView.h"
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "support/Demonstration.h"
#include "support/Gallery.h"

using namespace testing;
using namespace backoffice;
using dao::Accao;
using dao::StatusEncomenda;
using dao::TipoDossie;

namespace {

dao::Cliente client(const QString &codigo)
{
    return dao::ClienteDAO::getClienteByCodigo(codigo).value();
}

// A server number of 0 means that the order was never sent. sincronizada is derived from it, so
// the two can't contradict each other.
void storeOrder(int number, const QString &cliente, StatusEncomenda status = StatusEncomenda::Released,
                int nServidor = 0, TipoDossie tipo = TipoDossie::Encomenda)
{
    dao::EncomendaDAO::create({.nEncomenda = number,
                               .nServidor = nServidor,
                               .tipo = tipo,
                               .cliente = cliente,
                               .data = "2025-3-7",
                               .dataEntrega = "2025-3-28",
                               .quantidade = 24,
                               .valor = 1012.5,
                               .status = status,
                               .sincronizada = nServidor != 0});
}

/// Orders 1 to 4 in the four states, and quote 5.
void storeOrders()
{
    // Loaded first, because the orders refer to the book's clients by their codes.
    loadBook();
    storeOrder(1, sample::client, StatusEncomenda::InPreparation);
    storeOrder(2, sample::client, StatusEncomenda::Released, 6345);
    storeOrder(3, sample::exportClient);
    storeOrder(4, sample::exportClient, StatusEncomenda::Closed, 6346);
    storeOrder(5, sample::client, StatusEncomenda::Released, 0, TipoDossie::Orcamento);
}

/// Stands for the order editor, and keeps what it was handed last.
struct Editor : views::TamiroHomeView
{
    Editor(components::Navigator &navigator, const dao::Encomenda &encomenda) : TamiroHomeView(navigator)
    {
        handed = encomenda;
    }

    // Static, so that tests can read it without getting hold of the view. It outlives both view
    // and test, which is why isEditing() checks the current route as well.
    static inline dao::Encomenda handed;
};

struct OrderLists : ScreenTest
{
    OrderLists()
    {
        startAtHome();
        // Has to be in place before anything is tapped that opens an order.
        navigator().add<Editor>(routes::Encomenda);
        storeOrders();
    }

    bool isEditing(int nEncomenda, Accao accao)
    {
        return navigator().routes().last() == "Encomenda" && Editor::handed.nEncomenda == nEncomenda
               && Editor::handed.Accao == accao;
    }

    bool isSelected(int index) { return row("list", index)->property("selected").toBool(); }
};

TEST_F(OrderLists, RowsShowNumbersClientAmountsAndState)
{
    // Its client isn't in the book, so it isn't listed; nor is quote 5, which leaves four rows.
    storeOrder(6, "gone");
    tap("entradaEncomendas");
    ASSERT_EQ(rowCount("list"), 4);
    const QString nome = client(sample::client).nome;
    EXPECT_THAT(rowTexts("list", 0), ElementsAre("1-" + nome, "Qty: 24   Amount: 1012.5€"));
    EXPECT_THAT(rowTexts("list", 1), Contains("2 (6345) - " + nome));

    int index = 0;
    // The pictures follow orders 1 to 4: in preparation, sent, released but not sent, and closed.
    for (const char *picture : {"imageEmPreparacao", "imageSincro", "imageSemSincro", "imageAnulSincro"})
        EXPECT_TRUE(row("list", index++)->findChild<QObject *>(picture)) << picture;
}

TEST_F(OrderLists, SearchAndRowAreKeptWhileAnOrderIsOpen)
{
    for (int number = 10; number < 40; ++number)
        storeOrder(number, sample::exportClient);
    // A visit left over from before; opening the list from the home screen must reset it.
    varGlobal().IDVisita = -3;
    tap("entradaEncomendas");
    EXPECT_EQ(varGlobal().IDVisita(), 0);

    // Taken from inside the name, without its first letter, so the search has to match anywhere.
    // Thirty new orders and the stored 3 and 4 make 32 rows.
    const QString search = client(sample::exportClient).nome.mid(1, 6);
    type("key", search);
    ASSERT_EQ(rowCount("list"), 32);
    tapRow("list", 1);
    // Row 1 is order 4, which is closed and so opens only for consulting. Row 30 is order 38:
    // after 3 and 4, index 2 is order 10.
    EXPECT_TRUE(isEditing(4, Accao::Consultar));
    back();
    tapRow("list", 30);
    EXPECT_TRUE(isEditing(38, Accao::Editar));
    back();

    EXPECT_EQ(text("key"), search);
    EXPECT_THAT(texts("list"), Contains("38-" + client(sample::exportClient).nome));
    EXPECT_TRUE(isSelected(30));
}

TEST_F(OrderLists, NewButtonPicksTheClientOfARecordOfTheKindListed)
{
    varGlobal().comOrcamentos = 1;
    // A filter that matches no client. The picker must pay no heed to it, or there would be no row
    // to tap.
    varGlobal().filtroClientes = "nobody";
    // Lets the home screen take in the changed settings before its entry for quotes is tapped.
    settle();
    tap("entradaOrcamentos");
    EXPECT_EQ(rowCount("list"), 1);
    tap("butNova");
    tapRow("list", 0);
    EXPECT_TRUE(isEditing(0, Accao::Inserir));
    EXPECT_EQ(varGlobal().TipoDossie(), TipoDossie::Orcamento);
}

TEST_F(OrderLists, ClientsMenuActsOnTheSelectedOrder)
{
    varGlobal().TipoDossie = TipoDossie::Encomenda;
    open(routes::ClienteListaEncomendas, client(sample::client));
    // No row was tapped before, so the menu acts on the first one, which is selected from the
    // start.
    tap("Editar");
    EXPECT_TRUE(isEditing(1, Accao::Editar));

    back();
    EXPECT_EQ(text("title"), "Orders - " + client(sample::client).nome);
    // Orders 1 and 2; the client's quote 5 is of the other kind.
    ASSERT_EQ(rowCount("list"), 2);
    EXPECT_THAT(rowTexts("list", 0), Contains("1 | 3/7/2025"));
    EXPECT_THAT(rowTexts("list", 1), IsSupersetOf({"2 (6345) | 3/7/2025", "1012.50€"}));

    tapRow("list", 1);
    // Order 2 has already been sent, so editing is refused with a message, while consulting it
    // still works.
    tap("Editar");
    EXPECT_EQ(message(), Traduz("trad.msn7"));
    back();
    tap("Consultar");
    EXPECT_TRUE(isEditing(2, Accao::Consultar));
}

TEST_F(OrderLists, ClientWithoutQuotesStartsOneByItselfOnlyOnce)
{
    varGlobal().TipoDossie = TipoDossie::Orcamento;
    open(routes::ClienteListaEncomendas, client(sample::exportClient));
    // This client has orders but no quotes, so the empty list goes straight on to a new one.
    EXPECT_TRUE(isEditing(0, Accao::Inserir));
    EXPECT_EQ(Editor::handed.cliente, sample::exportClient);

    back();
    // Back on the empty list no second quote is started, and with nothing selected this has no
    // effect. Only Nova opens the editor again.
    tap("Editar");
    EXPECT_EQ(screen(), "ClienteListaEncomendas");
    tap("Nova");
    EXPECT_TRUE(isEditing(0, Accao::Inserir));
    EXPECT_EQ(varGlobal().TipoDossie(), TipoDossie::Orcamento);
}

TEST_F(OrderLists, InactiveClientGetsNoNewOrderWithoutTheRight)
{
    varGlobal().TipoDossie = TipoDossie::Encomenda;
    varGlobal().podeCriarEncCliInativo = 0;
    open(routes::ClienteListaEncomendas, client(sample::inactiveClient));
    // The alert appears over the list and the editor isn't opened.
    tap("Nova");
    EXPECT_EQ(popup(), "Alerta");
    EXPECT_EQ(screen(), "ClienteListaEncomendas");
}

using ClientsOrders = ScreenTest;

TEST_F(ClientsOrders, FirstOrderStartsAgainAtEachOpeningFromTheClientList)
{
    startAtHome();
    loadBook();
    tap("entradaClientes");
    type("key", client(sample::client).nome);
    // The second round shows that starting an order unasked happens once for each opening of the
    // list, not once for the whole run.
    for (int opening = 0; opening < 2; ++opening) {
        tapRow("list", 0);
        tap("imgEncomendas");
        ASSERT_EQ(screen(), "Encomenda");
        back();
        ASSERT_EQ(screen(), "ClienteListaEncomendas");
        back();
    }
}

} // namespace

TEST_P(Gallery, OrderLists)
{
    startAtHome();
    storeOrders();
    tap("entradaEncomendas");
    look("EncomendaLista");
    open(routes::ClienteListaEncomendas, client(sample::client));
    look("ClienteListaEncomendas");
}
