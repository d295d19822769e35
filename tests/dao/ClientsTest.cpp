/*
 * Checks how clients are searched, saved, numbered and deleted together with their addresses,
 * orders, visits and appointments, and how temporary codes give way to final ones. The tests write
 * through the data classes or by plain SQL, then compare what is read back. The later ones share a
 * fixture that holds one client under the temporary code -9999, named by a row in each of four
 * other tables. They call `renumberClient` before `renumberAddresses` where both are needed, since
 * the first changes the client's code and leaves the address keys alone.
 */
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/LookupDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/Renumbering.h"
#include "dao/StoreError.h"
#include "dao/StoreTest.h"
#include "dao/VisitaDAO.h"

using namespace dao;
using formats::Table;

namespace {

using Clients = Sandbox;

TEST_F(Clients, SearchFindsByTextZoneAndSecondFilter)
{
    ClienteDAO::create({.codigo = "1",
                        .nome = "Zeta",
                        .morada1 = "Lane",
                        .morada2 = "Park",
                        .zona = "N",
                        .campoFiltro = "gold"});
    ClienteDAO::create({.codigo = "2",
                        .nome = "O'Neill",
                        .zona = "S",
                        .campoFiltro = "silver",
                        .situacao = Cliente::inactive});
    // This status keeps the client out of the lists, while an inactive one such as 2 is still
    // shown. Its name and its filter value can still be looked up, as the last expectations show.
    ClienteDAO::create({.codigo = "3",
                        .nome = "Gone",
                        .zona = "",
                        .campoFiltro = "lead",
                        .situacao = Cliente::firstUnlisted});
    ClienteDAO::populateDatabase(
        Table({"Codigo", "Nome", "Zona", "campofiltro"}, {{"4", "Alfa", "N", "gold"}}));
    // A null in one of the searched columns, here codPostal, counts as the empty text.
    query("INSERT INTO clientes (codigo, nome, morada2, morada3, nomeComercial, zona, campoFiltro) "
          "VALUES ('5', 'Beta', 'Mill', '', '', 'N', 'gold')");

    // Results are ordered by name: Alfa, Beta, O'Neill, Zeta. The searched columns are joined with
    // nothing between them, so "TAPA" is found in "ZetaPark" and "betamill" in "BetaMill";
    // `morada1` is not among them, hence nothing for "Lane". The zones "0" and "-1" and the filter
    // "-1" stand for no restriction. `filtro` matches a part of the value, but only with
    // `byValue`; `inSearch` looks for `texto` in that column instead.
    const std::pair<ClienteFilter, QString> cases[] = {
        {{}, "4521"},
        {{.texto = "TAPA"}, "1"},
        {{.texto = "betamill"}, "5"},
        {{.texto = "Lane"}, ""},
        {{.texto = "o'n"}, "2"},
        {{.texto = "silver", .modo = ClienteFilter::byValue}, ""},
        {{.texto = "silver", .modo = ClienteFilter::inSearch}, "2"},
        {{.zona = "N"}, "451"},
        {{.zona = "0"}, "4521"},
        {{.modo = ClienteFilter::byValue, .zona = "-1", .filtro = "-1"}, "4521"},
        {{.modo = ClienteFilter::byValue, .filtro = "ilv"}, "2"},
        {{.modo = ClienteFilter::inSearch, .filtro = "ilv"}, "4521"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(each(ClienteDAO::getAllClientes(test.first), &Cliente::codigo).join(""), test.second)
            << &test - cases;

    EXPECT_THAT(ClienteDAO::getListaFiltros("-1"), testing::UnorderedElementsAre("gold", "silver", "lead"));
    // The empty zone is taken literally here, unlike "-1", and so gives the value of client 3
    // alone.
    EXPECT_THAT(ClienteDAO::getListaFiltros(""), ElementsAre("lead"));
    EXPECT_EQ(ClienteDAO::GetNomeCliente("3"), "Gone");
}

TEST_F(Clients, SearchCountsOrdersAndOpenItemsAndFindsTheLatestInvoice)
{
    ClienteDAO::create({.codigo = "1", .nome = "A"});
    ClienteDAO::create({.codigo = "2", .nome = "B"});
    query("INSERT INTO Encomendas (cliente, tipo) VALUES (1, 1), (1, 2), (3, 1)");
    query("INSERT INTO ContasCorrentes (codCliente, situacao) VALUES (1, 1), (1, 0)");
    query("INSERT INTO Documentos (codCliente, tipo, data, total) VALUES (1, 'FT', '2023-01-01', 900), (1, "
          "'FT', '2024-02-03', 10), "
          "(1, 'NC', '2024-02-03', 25), (1, 'NC', '2024-09-09', 70), (2, 'NC', '2024-02-03', 99)");

    const QList<Cliente> found = ClienteDAO::getAllClientes();
    // Orders count whatever their type, and the one for client 3, who does not exist, is added to
    // nobody.
    EXPECT_THAT(each(found, &Cliente::encomendas), ElementsAre(2, 0));
    EXPECT_THAT(each(found, &Cliente::pendentes), ElementsAre(1, 0));
    // The date is that of the latest FT, so the NC of September does not move it, and client 2,
    // with no FT, gets an empty date and 0. The value is taken from the client's documents of that
    // date: 25 from the NC, neither the FT's 10 nor the sum of 35.
    EXPECT_THAT(each(found, &Cliente::UltMovData), ElementsAre("2024-02-03", ""));
    EXPECT_THAT(each(found, &Cliente::UltMovValor), ElementsAre(25, 0));
}

TEST_F(Clients, InsertFlagsAClientAsNewAndUpdateKeepsItsStatus)
{
    Cliente cliente{.codigo = "null",
                    .nome = "Ação & <Filhos>",
                    .fax = "null",
                    .alterado = true,
                    .credito1 = 0.1,
                    .situacao = Cliente::createdOnDevice};
    ClienteDAO::create(cliente);
    // The first call inserts: the row is marked new and not altered, although the record says
    // `alterado`, and the unset email is stored as null.
    EXPECT_THAT(query("SELECT novo, alterado, email FROM clientes"), ElementsAre("1|0|NULL"));

    cliente.situacao = 0;
    // The code exists now, so the same call updates the row. The email becomes an empty text, and
    // the status 0 given here is not stored: the record read back below still has
    // `createdOnDevice`.
    ClienteDAO::create(cliente);
    EXPECT_THAT(query("SELECT novo, alterado, email FROM clientes"), ElementsAre("0|1|"));

    cliente.situacao = Cliente::createdOnDevice;
    // A fax stored as "null" reads as empty, while the code "null" must stay as it is, since it
    // identifies the client.
    cliente.fax = "";
    EXPECT_EQ(ClienteDAO::getClienteByCodigo("null"), cliente);
    EXPECT_EQ(ClienteDAO::getClienteByCodigo("other"), std::nullopt);
}

TEST_F(Clients, TemporaryCodeIsNeverOneInUse)
{
    ClienteDAO::create({.codigo = "17"});
    // Only negative codes count, so 17 does not affect the first temporary code.
    EXPECT_EQ(ClienteDAO::proximoCodigo(), "-9999");
    ClienteDAO::create({.codigo = "-9999"});
    EXPECT_EQ(ClienteDAO::proximoCodigo(), "-9998");

    ClienteDAO::eliminar("-9999");
    EncomendaDAO::create({.nEncomenda = 1, .cliente = "-9999"});
    MoradaDAO::create({.chave = "a", .cliente = "-9998"});
    VisitaDAO::create({.id = -1, .cliente = "-9997"});
    MarcacaoDAO::create({.id = -1, .cliente = "-9996"});
    // A code still named by an order, address, visit or appointment is in use even if no such
    // client exists. The highest of them is -9996, so the next is -9995.
    EXPECT_EQ(ClienteDAO::proximoCodigo(), "-9995");

    ClienteDAO::create({.codigo = "-1000"});
    ClienteDAO::create({.codigo = "-999"});
    // The next code is one above the highest negative number, compared as a number, and free codes
    // below it, such as -9995, are not gone back to.
    EXPECT_EQ(ClienteDAO::proximoCodigo(), "-998");
}

TEST_F(Clients, AddressesAreNumberedPastTakenKeysAndUpdatedUnderTheirOwn)
{
    EXPECT_EQ(MoradaDAO::proximoNumero("23"), 1);
    MoradaDAO::create({.chave = "123", .numero = 12, .cliente = "3"});
    MoradaDAO::create({.chave = "23", .numero = 2, .cliente = "3"});
    // A key is the number followed by the client's code, so number 1 of client 23 and number 12 of
    // client 3 both give "123". That key is taken, and client 23 is therefore offered 2, although
    // it has no address yet.
    EXPECT_EQ(MoradaDAO::proximoNumero("23"), 2);
    EXPECT_EQ(MoradaDAO::proximoNumero("3"), 13);
    EXPECT_THROW(MoradaDAO::create({.chave = "123", .numero = 1, .cliente = "23"}), StoreError);

    // A change is found by its key alone. The number and client left unset here do not overwrite
    // the stored 12 and 3, as the list below shows, and 2 comes before 12 because numbers are
    // compared as numbers.
    MoradaDAO::create({.chave = "123", .morada1 = "High Street", .Accao = Accao::Alterar});
    EXPECT_THAT(each(MoradaDAO::getAllMoradasCbo("3"), &Lookup::Descricao),
                ElementsAre("2 - ", "12 - High Street"));
    EXPECT_THAT(MoradaDAO::getAllMoradas("23"), IsEmpty());
}

TEST_F(Clients, NewClientIsDeletedWithWhatNamesItButNeverLeavesAnOrderBehind)
{
    ClienteDAO::create({.codigo = "-9999"});
    ClienteDAO::create({.codigo = "-9998"});
    ClienteDAO::create({.codigo = "7"});
    // Client 7 stands for one that is no longer new, so its deletion must be refused.
    query("UPDATE clientes SET novo = 0 WHERE codigo = '7'");
    for (const QString codigo : {"-9999", "-9998", "7"}) {
        MoradaDAO::create({.chave = "1" + codigo, .numero = 1, .cliente = codigo, .nova = true});
        MarcacaoDAO::create({.id = MarcacaoDAO::proximoID(), .cliente = codigo, .novo = true});
        // The id is derived from the code to be different for each client: 9998, 9997 and -8.
        VisitaDAO::create({.id = -1 - codigo.toInt(), .cliente = codigo});
    }
    EncomendaDAO::create({.nEncomenda = 1, .cliente = "-9998"}, {});
    EXPECT_EQ(ClienteDAO::getDependentes("-9998"),
              (Dependentes{.moradas = 1, .marcacoes = 1, .visitas = 1, .encomendas = 1}));

    ClienteDAO::eliminarNovo("-9999");
    // An order blocks the deletion, and the refusal must come with nothing removed: the address,
    // appointment and visit of -9998 are looked for below.
    EXPECT_THROW(ClienteDAO::eliminarNovo("-9998"), StoreError);
    EXPECT_THROW(ClienteDAO::eliminarNovo("7"), StoreError);
    EXPECT_THAT(query("SELECT codigo FROM clientes ORDER BY codigo"), ElementsAre("-9998", "7"));
    for (const QString table : {"Moradas", "Marcacoes", "Visitas"})
        EXPECT_THAT(query("SELECT DISTINCT cliente FROM " + table + " ORDER BY cliente"),
                    ElementsAre("-9998", "7"))
            << table.toStdString();
    EXPECT_EQ(ClienteDAO::getDependentes("-9999"), Dependentes{});
}

TEST_F(Clients, LookUpsComeByDescriptionWithWholeDiscounts)
{
    CondPadDAO::populateDatabase(
        Table({"Cod", "CodDesc", "Des", "DescFac"}, {{"1", "D1", "null", 7.9}, {"2", "D2", "Cash"}}));
    // Cash comes before null, which is kept here as an ordinary text. The discount 7.9 is cut to
    // 7, and a missing one is 0.
    EXPECT_THAT(CondPadDAO::getAllCondicoes(),
                ElementsAre(CondPag{{"2", "2", "Cash"}, 0}, CondPag{{"1", "1", "null"}, 7}));
    // The discount is looked up by `CodDesc` and the description by `Cod`, so "1" finds no
    // discount and gives 0.
    EXPECT_EQ(CondPadDAO::GetDescontoByCodigo("D1"), 7);
    EXPECT_EQ(CondPadDAO::GetDescontoByCodigo("1"), 0);
    EXPECT_EQ(CondPadDAO::GetDescricaoCondPag("2"), "Cash");
    EXPECT_EQ(CondPadDAO::GetDescricaoCondPag("3"), "");

    TipoDAO::populateDatabase(Table({"Cod", "Descricao"}, {{"2", "Agent"}, {"1", "Shop"}}));
    // Types come by code, which here differs from both the loading order and the alphabet.
    EXPECT_THAT(each(TipoDAO::getAllTipos(), &Tipo::Descricao), ElementsAre("Shop", "Agent"));
}

// The client is inserted by SQL to have both flags at 0, as a row that was not changed since it
// was sent. The address has the key "1-9999", and the order refers to it by its number, 1.
class Renumbering : public Sandbox
{
protected:
    Renumbering()
    {
        query("INSERT INTO clientes (codigo, nome, novo, alterado) VALUES ('-9999', 'mine', 0, 0)");
        MoradaDAO::create({.chave = "1-9999", .numero = 1, .cliente = "-9999", .nome = "first"});
        EncomendaDAO::create({.nEncomenda = 1, .cliente = "-9999", .morNum = 1});
        VisitaDAO::create({.id = -1, .cliente = "-9999"});
        MarcacaoDAO::create({.id = -1, .cliente = "-9999"});
    }

    static QStringList codesInUse()
    {
        // UNION drops duplicates, so a single code in the result means that the five tables agree.
        return query("SELECT codigo FROM clientes UNION SELECT cliente FROM Moradas UNION SELECT cliente "
                     "FROM Encomendas UNION SELECT cliente FROM Visitas UNION SELECT cliente FROM Marcacoes");
    }
    static QStringList addresses()
    {
        return query("SELECT chave, numero, nome FROM Moradas ORDER BY numero");
    }
    static QStringList ordersAddresses()
    {
        return query("SELECT morNum FROM Encomendas ORDER BY nEncomenda");
    }
};

TEST_F(Renumbering, NewCodeReachesEveryTableOrNone)
{
    // The same code or an empty one changes nothing.
    renumberClient("-9999", "-9999");
    renumberClient("-9999", "");
    EXPECT_TRUE(ClienteDAO::existeCliente("-9999"));

    // The update fails only for code 40 and only in this table, so whatever was already changed
    // elsewhere has to be undone. The later change to 41 does not meet the condition and goes
    // through.
    failOn("UPDATE", "Marcacoes", "NEW.cliente = '40'");
    EXPECT_THROW(renumberClient("-9999", "40"), StoreError);
    EXPECT_THAT(codesInUse(), ElementsAre("-9999"));

    renumberClient("-9999", "41");
    EXPECT_THAT(codesInUse(), ElementsAre("41"));
    EXPECT_THAT(addresses(), ElementsAre("1-9999|1|first"));
}

TEST_F(Renumbering, DownloadThatCameFirstLeavesOneRow)
{
    ClienteDAO::populateDatabase(Table({"Codigo", "Nome"}, {{"40", "theirs"}}));
    MoradaDAO::populateDatabase(Table({"Chave", "Codigo", "Num", "Nome"}, {{"340", "40", 3, "theirs"}}));

    // Code 40 is already taken by the downloaded row. The local row has no unsent change, so it
    // gives way, and the address does the same below. The order must still follow from number 1 to
    // 3.
    renumberClient("-9999", "40");
    renumberAddresses({{"1-9999", "340", 3}});

    EXPECT_THAT(query("SELECT codigo, nome FROM clientes"), ElementsAre("40|theirs"));
    EXPECT_THAT(addresses(), ElementsAre("340|3|theirs"));
    EXPECT_THAT(ordersAddresses(), ElementsAre("3"));
}

TEST_F(Renumbering, ChangeMadeAfterTheUploadOutlivesTheDownloadedRow)
{
    // Marks the local row as altered, which decides that it replaces the downloaded row and keeps
    // its mark, so that the change can still be sent.
    ClienteDAO::create({.codigo = "-9999", .nome = "changed", .alterado = true});
    ClienteDAO::populateDatabase(Table({"Codigo", "Nome"}, {{"40", "theirs"}}));

    renumberClient("-9999", "40");
    EXPECT_THAT(query("SELECT codigo, nome, alterado FROM clientes"), ElementsAre("40|changed|1"));
}

TEST_F(Renumbering, AddressesMayTakeEachOthersKeysAndNumbers)
{
    renumberClient("-9999", "40");
    MoradaDAO::create({.chave = "240", .numero = 2, .cliente = "40", .nome = "second"});
    MoradaDAO::create({.chave = "340", .numero = 3, .cliente = "40", .nome = "unsent", .nova = true});
    EncomendaDAO::create({.nEncomenda = 2, .cliente = "40", .morNum = 2});
    EncomendaDAO::create({.nEncomenda = 3, .cliente = "40", .morNum = 3});
    EncomendaDAO::create({.nEncomenda = 4, .cliente = "41", .morNum = 1});

    // The pairs apply as if at once: done one after the other, "first" would move to 240 and then
    // on to 340 with the second pair. "unsent" holds the key 340 that "second" needs, so it moves
    // to the next number, 4, with the key 440. The empty pair and the unknown key change nothing.
    renumberAddresses({{}, {"1-9999", "240", 2}, {"240", "340", 3}, {"unknown", "940", 9}});

    EXPECT_THAT(addresses(), ElementsAre("240|2|first", "340|3|second", "440|4|unsent"));
    // Orders follow their addresses, 1 to 2, 2 to 3 and 3 to 4. The last belongs to client 41,
    // whose address numbers are its own, and stays at 1.
    EXPECT_THAT(ordersAddresses(), ElementsAre("2", "3", "4", "1"));
}

} // namespace
