/*
 * Drives the client screens through their controls and checks the outcome in the local store and
 * in the back office that server plays. The helpers build on each other: tapClient searches,
 * chooseAction then taps a tile, and synchronise runs a whole exchange from the home menu and
 * returns there. The synchronisation tests create a client under the provisional code -9999,
 * prepare any special answers before starting, and then look for the final code. The gallery test
 * pictures the same screens in one walk.
 */
#include "views/clients/ClientsTest.h"

#include "Classes/Traducoes.h"

#include "dao/MoradaDAO.h"
#include "dao/sql/Sql.h"
#include "support/Demonstration.h"
#include "support/Gallery.h"

using namespace testing;

Clients::Clients()
{
    loadBook();
    startAtHome();
    tap("entradaClientes");
}

dao::Cliente Clients::stored(const QString &codigo)
{
    return dao::ClienteDAO::getClienteByCodigo(codigo).value();
}

// The triggers raise an error for each row that a statement would touch, while reading still
// works. A statement that matches no row does not fire them. Their names carry just the kind of
// change, so this can be used for one table of a database.
void Clients::breakTable(const QString &table)
{
    for (const char *change : {"INSERT", "UPDATE", "DELETE"})
        dao::Sql(QString("CREATE TRIGGER no%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(FAIL, 'full'); END")
                     .arg(change, table))
            .run();
}

// Row 0 is the first match, so the key has to narrow the list until the wanted client comes first.
void Clients::tapClient(const QString &key)
{
    type("key", key);
    tapRow("list", 0);
}

void Clients::chooseAction(const QString &key, const QString &tile)
{
    tapClient(key);
    tap("img" + tile);
}

void Clients::reopenList()
{
    // Replacing the screen rather than opening another keeps the way back as it was.
    navigator().replace(routes::ClientesLista);
    settle();
}

QString Clients::orderingClient()
{
    // The screen is checked first because the order's client may be unset elsewhere, and asking
    // for its value would then fail.
    return screen() == "Encomenda" ? varGlobal().clienteEnc().value().codigo : "";
}

QString Clients::synchronise()
{
    tap("entradaSincronizar");
    tap("butContinuar");
    // EXPECT is used since ASSERT needs a function that returns nothing. The alert asks about the
    // documents, and butNao below declines them.
    EXPECT_TRUE(waitUntil([this] { return popup() == "Alert"; })) << message().toStdString();
    tap("butNao");
    EXPECT_TRUE(waitUntil([this] { return message().contains(Traduz("trad.ClientesEnviados")); }));
    // The text has to be read before going back, which closes the report.
    const QString report = message();
    back();
    return report;
}

void Clients::synchroniseInTheBackground(const QString &held)
{
    tap("entradaSincronizar");
    tap("butContinuar");
    // The caller must have told server to hold this call beforehand; otherwise the wait may run
    // out.
    EXPECT_TRUE(waitUntil([&] { return server.held(held) > 0; }));
    back();
}

namespace {

TEST_F(Clients, NewClientAndItsAddressReachTheBackOfficeOnceAndTakeItsKeys)
{
    // The quotes, ampersand and angle brackets would break SQL or markup put together without
    // escaping, and the accents test the encoding.
    const QString nome = "D'Água & \"Filhos\" <Lda>";
    const QString street = "Rua d'El-Rei & <Irmãos>, 3º";
    tap("butNov");
    type("txtNome", nome);
    tap("butGravar");
    chooseAction("Filhos\"", "Moradas");
    tap("butNova");
    type("txtMorada1", street);
    tap("butOk");
    back();
    back();

    synchronise();
    // The second run must find nothing new to send: one client and one address are expected after
    // both.
    synchronise();

    ASSERT_EQ(server.office.clients.size(), 1);
    ASSERT_EQ(server.office.addresses.size(), 1);
    EXPECT_THAT(server.office.clients[0].values(), Contains(nome));
    EXPECT_THAT(server.office.addresses[0].values(), Contains(street));

    const QString codigo = QString::number(backoffice::Office::firstNewClient);
    tap("entradaClientes");
    type("key", "Filhos\"");
    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0), ElementsAre(nome, codigo));
    chooseAction(codigo, "Moradas");
    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0), Contains(street));
    const dao::Morada morada = dao::MoradaDAO::getAllMoradas(codigo).at(0);
    // The address keeps number 1, but its key now ends in the client's final code instead of
    // -9999.
    EXPECT_EQ(morada.chave, "1" + codigo);
    EXPECT_FALSE(morada.nova || stored(codigo).novo);
    EXPECT_THAT(dao::MoradaDAO::getAllMoradas("-9999"), IsEmpty());
}

TEST_F(Clients, RefusedNewClientKeepsItsAddressUntilItIsAcceptedAndTheAddressFollowsIt)
{
    tap("butNov");
    type("txtNome", "Loja Recusada");
    tap("butGravar");
    chooseAction("Loja Recusada", "Moradas");
    tap("butNova");
    type("txtMorada1", "Rua Um");
    tap("butOk");
    back();
    back();
    // The back office takes the client, but gives it no code.
    server.once("AdicionaClientes",
                backoffice::Reply{formats::TableResult{
                    {"Table1", formats::Table({"CodigoAnt", "CodigoNovo"}, {{"True", ""}, {"-9999", ""}})}}});

    // Elements in braces are evaluated from left to right, so the first report is that of the
    // refusal and the second that of the normal answer.
    const QStringList reports = {synchronise(), synchronise()};
    EXPECT_TRUE(reports[0].contains(Traduz("trad.ClientesRecusados") + ":1"));
    EXPECT_TRUE(reports[0].contains(Traduz("trad.MoradasEnviadas") + ":0"));
    EXPECT_TRUE(reports[1].contains(Traduz("trad.MoradasEnviadas") + ":1"));

    const QString codigo = QString::number(backoffice::Office::firstNewClient);
    ASSERT_EQ(server.office.addresses.size(), 1);
    EXPECT_EQ(server.office.addresses[0]["cliente"], codigo);
    tap("entradaClientes");
    tapClient("Loja Recusada");
    EXPECT_EQ(text("lblMoradas"), "Addresses (1)");
    tap("imgMoradas");
    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0), Contains("Rua Um"));
}

TEST_F(Clients, ClientThatTheBackOfficeTookWithoutSayingSoIsOneClientOnceItNamesTheCode)
{
    tap("butNov");
    type("txtNome", "Loja Muda");
    tap("butGravar");
    back();
    // The second row pairs the provisional code with the final one. An empty codigo leaves the
    // client without a final code.
    const auto answer = [](const QString &codigo) {
        return formats::TableResult{
            {"Table1", formats::Table({"CodigoAnt", "CodigoNovo"}, {{"True", ""}, {"-9999", codigo}})}};
    };
    // The back office takes the client without its code in the answer, and the next time names that code.
    server.once("AdicionaClientes", backoffice::Reply{.answer = answer(""), .takesEffect = true});
    server.once("AdicionaClientes", backoffice::Reply{.answer = answer("90001")}, 2);
    // After this run the client may stand in the book both as -9999 and as the downloaded copy.
    // The next answer ties the two together, and one row has to remain.
    synchronise();
    synchronise();
    tap("entradaClientes");
    type("key", "Loja Muda");
    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0), Contains("90001"));
}

TEST_F(Clients, NewClientShowsOnceWhileTheBackOfficeIsSlowToAnswerItsUpload)
{
    using namespace std::chrono_literals;
    tap("butNov");
    type("txtNome", "Loja Renum");
    tap("butGravar");
    back();
    // The back office takes the client at once and answers slowly; meanwhile its copy goes out in the
    // clients' download.
    server.once("AdicionaClientes", backoffice::Hold{});
    // At 4 bytes every 20 ms, an answer of 400 bytes takes 2 seconds, which leaves time to open
    // the list before it is complete.
    server.once("AdicionaClientes", backoffice::Trickle{.bytes = 4, .interval = 20ms});
    server.once("SincronizadoClientes", backoffice::Hold{.late = true});
    tap("entradaSincronizar");
    tap("butContinuar");
    // Both calls have to be waiting before either is released, so that the upload's answer and the
    // download overlap.
    ASSERT_TRUE(waitUntil(
        [this] { return server.held("AdicionaClientes") > 0 && server.held("SincronizadoClientes") > 0; }));
    server.release("AdicionaClientes");
    server.release("SincronizadoClientes");
    back();

    tap("entradaClientes");
    type("key", "Loja Renum");
    EXPECT_EQ(rowCount("list"), 1);
    ASSERT_TRUE(waitUntilStored([] { return dao::ClienteDAO::existeCliente("90001"); }));
    // The list is left and entered again so that it shows the store after the renumbering.
    back();
    tap("entradaClientes");
    type("key", "Loja Renum");
    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0), Contains("90001"));
}

TEST_P(Gallery, Clients)
{
    setUpRepresentative();
    loadBook();
    // On a phone, long names take a second line rather than lose their end.
    dao::Sql("UPDATE Zonas SET descricao = 'Minho & Trás-os-Montes' WHERE codigo = 'N'").run();
    dao::Sql(
        "UPDATE clientes SET nome = 'Berço da Moda, Confeções Infantis do Norte, Lda.' WHERE codigo = '1026'")
        .run();
    startAtHome();
    tap("entradaClientes");
    look("ClientesLista");
    EXPECT_THAT(cutTexts(), IsEmpty());
    tapRow("list", 3);
    // Going back closes the client's actions but leaves the row selected, which the next picture
    // needs.
    back();
    look("ClientesLista-dormant-selected");
    tap("butFiltroRegCam");
    tapRow("list", "Minho & Trás-os-Montes");
    look("PopupListCli");
    EXPECT_THAT(cutTexts(), IsEmpty());
    tap("butSim");
    tapRow("list", 0);
    look("ClientesOpcoes");
    tap("imgMoradas");
    tapRow("list", 1);
    look("ClienteMoradas");
    tap("butAlterar");
    look("ClienteMorada");
    back();
    back();

    tapRow("list", 0);
    tap("imgEditar");
    look("ClientesDetails");
    type("txtCredito1", "1.234");
    type("txtCredito2", "abc");
    tap("txtObservacoes");
    back();
    look("ClientesDetails-end");
    tap("myC");
    look("ClientesDetails-options");
    // The first step back closes the options and the second leaves the form.
    back();
    back();
    // Without the right to change clients, the same tile opens the form for reading.
    varGlobal().podeAlterarClientes = 0;
    tapRow("list", 0);
    tap("imgEditar");
    look("ClientesDetails-consult");

    // A new client's deletion names what goes with it.
    dao::ClienteDAO::create({.codigo = "-9999", .nome = "Loja Nova", .zona = "N"});
    dao::MoradaDAO::create({.chave = "1-9999", .numero = 1, .cliente = "-9999", .nova = true});
    back();
    type("key", "Loja Nova");
    tapRow("list", 0);
    tap("imgEditar");
    tap("myC");
    tap("butEliminar");
    look("ClientesDetails-delete");
}

} // namespace
