/*
 * Checks how orders and their lines are created, updated, listed and deleted.
 * EncomendaDAO::create() both inserts and updates, the order number deciding which, and it takes
 * the lines as an optional second argument. The tests write through it or through query(), then
 * compare what the DAO getters or the raw tables give. Where a failure is wanted, a trigger set by
 * failOn() makes the database refuse a statement.
 */
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/EncomendaLinhaDAO.h"
#include "dao/StoreTest.h"

using namespace dao;

namespace {

using Orders = Sandbox;

QList<int> numbers(const QList<Encomenda> &orders)
{
    return each(orders, &Encomenda::nEncomenda);
}

TEST_F(Orders, UpdateKeepsTheKindAndAReferenceThatIsUnset)
{
    Encomenda order{.nEncomenda = 7,
                    .tipo = TipoDossie::Orcamento,
                    .cliente = "1",
                    .encCliente = "first",
                    .quantidade = 2.5,
                    .status = StatusEncomenda::InPreparation,
                    .repeticao = true};
    EncomendaDAO::create(order);
    EXPECT_EQ(EncomendaDAO::getEncomendaByNumero(7), order);
    EXPECT_EQ(EncomendaDAO::proximoNumero(), 8);

    // The order exists by now, so the calls below update it. The new kind is ignored and 2 stays
    // stored.
    order.tipo = TipoDossie::Encomenda;
    // A null QString means "not set" and keeps "edited", while an empty one is a value and clears
    // the reference. The two compare equal in Qt, so the code under test has to ask for isNull().
    for (const auto &[reference, stored] :
         {std::pair<QString, QString>{"edited", "2|edited"}, {QString(), "2|edited"}, {"", "2|"}}) {
        order.encCliente = reference;
        EncomendaDAO::create(order);
        EXPECT_THAT(query("SELECT tipo, encCliente FROM Encomendas"), ElementsAre(stored));
    }
}

TEST_F(Orders, LinesComeBackSortedWithEqualOnesKept)
{
    query("INSERT INTO Artigos (codigo, descricao) VALUES ('A', 'Shirt')");
    // At a discount of 100 the price before discount cannot be worked back by division, and
    // precoAlterado supplies it. Article B is not in Artigos, so its name stays empty.
    const EncomendaLinha free{
        .refArtigo = "B", .descricao = "Sample", .desconto = 100, .precoAlterado = 12.5};
    // The line's own nEncomenda of 5 is overruled by the order's number 1.
    EncomendaDAO::create({.nEncomenda = 1}, {free,
                                             {.refArtigo = "A", .tamanho = "M", .desconto = 10, .preco = 9},
                                             {.nEncomenda = 5, .refArtigo = "A", .tamanho = "L", .preco = 4},
                                             free});

    const QList<EncomendaLinha> lines = EncomendaLinhaDAO::getAllLinhasEncomendas(1);
    EXPECT_THAT(each(lines, &EncomendaLinha::tamanho), ElementsAre("L", "M", "", ""));
    EXPECT_THAT(each(lines, &EncomendaLinha::nomeArtigo), ElementsAre("Shirt", "Shirt", "", ""));
    EXPECT_THAT(each(lines, &EncomendaLinha::descricao), ElementsAre("", "", "Sample", "Sample"));
    // The price before discount is worked back from preco: 9 at a discount of 10 gives 9 / 0.9 =
    // 10, and 4 without discount stays 4.
    EXPECT_THAT(each(lines, &EncomendaLinha::precoSD), ElementsAre(4, 10, 12.5, 12.5));
}

TEST_F(Orders, LongOrderIsSortedInRuns)
{
    QList<EncomendaLinha> lines;
    // Codes fall from 999 to 796, the reverse of the sorted order, so the edge of each run shows.
    for (int code = 999; lines.size() < 204; --code)
        lines.append({.refArtigo = QString::number(code)});
    EncomendaDAO::create({.nEncomenda = 1}, lines);

    const QStringList codes = each(EncomendaLinhaDAO::getAllLinhasEncomendas(1), &EncomendaLinha::refArtigo);
    // The first run holds 102 lines, 898 to 999, at positions 0 to 101. The second holds 101, 797
    // to 897, up to position 202, and 796 is left as a run of its own.
    EXPECT_THAT(codes.mid(100, 4), ElementsAre("998", "999", "797", "798"));
    EXPECT_THAT(codes.mid(202), ElementsAre("897", "796"));
}

TEST_F(Orders, LinesAreReplacedOnlyWhenGivenAndTheirIdsNeverReturn)
{
    EncomendaDAO::create({.nEncomenda = 1}, QList<EncomendaLinha>(3));
    EncomendaDAO::create({.nEncomenda = 1});
    EXPECT_EQ(EncomendaLinhaDAO::getAllLinhasEncomendas(1).size(), 3);

    // An empty list removes the lines, whereas the call above, with no list, kept them. Ids 1 to 3
    // are used up by then, so the next line gets 4 and its given id of 1 is ignored.
    EncomendaDAO::create({.nEncomenda = 1}, {});
    EncomendaDAO::create({.nEncomenda = 2}, {{.id = 1}});
    EXPECT_THAT(query("SELECT id, nEncomenda FROM EncomendaLinhas"), ElementsAre("4|2"));

    EncomendaDAO::EliminaEncomenda(2);
    EXPECT_THAT(query("SELECT id FROM EncomendaLinhas"), IsEmpty());
    // Order numbers, unlike line ids, do come back: the next one is the highest stored number plus
    // one.
    EXPECT_EQ(EncomendaDAO::proximoNumero(), 2);
}

TEST_F(Orders, FailureIsReportedAndLeavesTheOrderWhole)
{
    EncomendaDAO::create({.nEncomenda = 1, .valor = 10}, {{.refArtigo = "A"}});
    failOn("INSERT", "EncomendaLinhas");
    failOn("DELETE", "Encomendas");
    // The condition lets an update that leaves status at 0 pass this trigger, so that replacing an
    // order can get as far as its lines and fail there.
    failOn("UPDATE", "Encomendas", "NEW.status <> 0");

    EXPECT_THROW(EncomendaDAO::create({.nEncomenda = 1, .valor = 20}, {{.refArtigo = "B"}}), StoreError);
    EXPECT_THROW(EncomendaDAO::EliminaEncomenda(1), StoreError);
    EXPECT_THROW(EncomendaDAO::AlteraStatusEncomenda(1, StatusEncomenda::InPreparation), StoreError);
    // One order and one line make a single joined row. It shows that the new value was undone and
    // that the old line, though due for replacement or deletion, is still there.
    EXPECT_THAT(query("SELECT e.valor, refArtigo FROM Encomendas e, EncomendaLinhas"), ElementsAre("10|A"));
}

TEST_F(Orders, ListsComeByNumberAndByNameOnlyWithTheirClient)
{
    ClienteDAO::create({.codigo = "1", .nome = "Zeta", .tipo = 2, .observacoes = "the client's"});
    ClienteDAO::create({.codigo = "2", .nome = "Alfa"});
    // A received file may leave a client's name out.
    query("INSERT INTO clientes (codigo) VALUES (3)");
    // Client 9 does not exist, and client 3 has no name. The columns sincronizada and status vary
    // so that each filter has a row to drop.
    query("INSERT INTO Encomendas (nEncomenda, cliente, tipo, status, sincronizada, observacoes) VALUES "
          "(1, 2, 1, 0, 1, ''), (2, 1, 1, 2, 0, 'its own'), (3, 9, 1, 0, 0, ''), (4, 2, 1, 1, 0, ''), (5, 1, "
          "2, 0, 0, ''), (6, 3, 1, 0, 1, '')");

    // Order 3 is missing because its client is unknown, while order 6 stays although its client is
    // nameless. With a text to search for, 6 drops out too; the search ignores case and matches
    // inside the name.
    EXPECT_THAT(EncomendaDAO::getNumerosEncomendas("", TipoDossie::Encomenda),
                ElementsAre("1", "2", "4", "6"));
    EXPECT_THAT(EncomendaDAO::getNumerosEncomendas("a", TipoDossie::Encomenda), ElementsAre("1", "2", "4"));
    EXPECT_THAT(EncomendaDAO::getNumerosEncomendas("zet", TipoDossie::Orcamento), ElementsAre("5"));
    EXPECT_THAT(numbers(EncomendaDAO::getEncomendas({"4", "2"})), ElementsAre(2, 4));
    EXPECT_THAT(numbers(EncomendaDAO::getAllEncomendasByCli("9", TipoDossie::Encomenda)), ElementsAre(3));
    // New means not synchronised and with status 0, which leaves out 2 and 4. Quotes count, and so
    // does an order whose client is unknown.
    EXPECT_THAT(numbers(EncomendaDAO::getNovasEncomendas()), ElementsAre(3, 5));
    EXPECT_EQ(EncomendaDAO::getCountEncomendasCliente("2"), 2);
    EXPECT_EQ(EncomendaDAO::getCountOrcamentosCliente("2"), 0);
    // Client and order both have a column of this name, and the order's must win.
    EXPECT_EQ(EncomendaDAO::getEncomenda(2).value().observacoes, "its own");
    EXPECT_EQ(EncomendaDAO::getEncomenda(3), std::nullopt);
}

} // namespace
