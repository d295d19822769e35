/*
 * Drives the client record through its controls: the tests type, tap and choose, then read back
 * the dialog shown and the client stored through ClienteDAO. The Clients fixture supplies `best`,
 * a client that is no longer new, while a client made in the form gets a temporary negative code,
 * starting at -9999. A message stays open until back() or one of its buttons closes it, so the
 * order of the taps matters. Settings in varGlobal() are set before the form or menu that reads
 * them opens. Several tests change the database behind an open form to see what its save does
 * then.
 */
#include "Classes/Traducoes.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/Renumbering.h"
#include "dao/sql/Sql.h"
#include "formats/Amounts.h"
#include "platform/Device.h"
#include "views/clients/ClientsTest.h"

using namespace testing;
using dao::Cliente;
using dao::ClienteDAO;

namespace {

struct ClientRecord : Clients
{
    // The code is left to the form: with no other unsent client stored it is -9999, which the
    // tests then look up.
    void create(const QString &nome)
    {
        tap("butNov");
        type("txtNome", nome);
        tap("butGravar");
    }

    // Opens the record's menu and taps an entry by its object name. A dialog that the entry brings
    // up is left open for the caller to answer.
    void chooseOption(const QString &entry)
    {
        tap("myC");
        tap(entry);
    }

    // A control without such a property counts as editable, since an invalid QVariant turns into
    // false. Selectors are therefore checked with isEnabled() instead.
    bool isReadOnly(const QString &field) { return control(field)->property("readOnly").toBool(); }
};

TEST_F(ClientRecord, NewClientIsSavedWithEveryFieldOfTheForm)
{
    // Set before the form opens, because the new client takes its price table from here: it is the
    // tabpreco of 3 expected below.
    varGlobal().tabelaPrecos = 3;
    tap("butNov");
    EXPECT_FALSE(control("myC")->isEnabled());
    EXPECT_EQ(text("cboPais"), "Portugal");
    EXPECT_EQ(text("txtCredito1"), "0");
    // Each control is named after its field, so typing that name gives every text column a value
    // of its own, and two columns that were swapped would show in the comparison.
    for (const QString field : {"Nome", "NomeComercial", "Contribuinte", "Morada1", "Morada2", "Cidade",
                                "CPostal", "Telefone", "Fax", "Email", "Contacto", "Banco", "TipoDesc"})
        type("txt" + field, field);
    // Here the point groups thousands and the comma marks decimals, so this is stored as 1500.5.
    // The word typed next is no number and holds back the whole save, not just its own field.
    type("txtCredito1", "1.500,5");
    type("txtCredito2", "plenty");
    tap("butGravar");
    EXPECT_EQ(message(), Traduz("trad.NumeroIlegivel").arg("plenty"));
    back();
    EXPECT_FALSE(ClienteDAO::existeCliente("-9999")) << "Nothing is saved with a number that is none";
    EXPECT_EQ(text("txtCredito2"), "plenty");
    // An empty limit is accepted: credito2 keeps its default, which is why the expected client
    // doesn't mention it.
    type("txtCredito2", "");
    choose("cboZonas", "South");
    choose("cboCondPag", "60 days");
    choose("cboCondEntr", "Carrier");
    choose("cboTipos", "Chain");
    choose("cboCentros", "Lisbon warehouse");
    // From the form of a new client the notes open for reading only, so back() is the way out and
    // observacoes stays empty.
    tap("txtObservacoes");
    EXPECT_FALSE(isShown("butOk"));
    EXPECT_TRUE(isReadOnly("txt1"));
    back();
    tap("butGravar");

    // The selectors store codes, not the words shown: South becomes S, 60 days 60D, Carrier TR,
    // Chain 3 and Lisbon warehouse 02. The city goes into morada3. Nothing was typed for tabiva; 2
    // comes with Portugal, as 1 does with France in a later test.
    EXPECT_EQ(stored("-9999"), (Cliente{.codigo = "-9999",
                                        .nome = "Nome",
                                        .nomeComercial = "NomeComercial",
                                        .contribuinte = "Contribuinte",
                                        .morada1 = "Morada1",
                                        .morada2 = "Morada2",
                                        .morada3 = "Cidade",
                                        .codPostal = "CPostal",
                                        .telefone = "Telefone",
                                        .fax = "Fax",
                                        .email = "Email",
                                        .contacto = "Contacto",
                                        .pais = "PT",
                                        .zona = "S",
                                        .condPag = "60D",
                                        .condEntrega = "TR",
                                        .banco = "Banco",
                                        .tabiva = 2,
                                        .tabpreco = 3,
                                        .tipo = 3,
                                        .novo = true,
                                        .credito1 = 1500.5,
                                        .situacao = -1,
                                        .centro = "02",
                                        .tipoDesc = "TipoDesc"}));
    // Temporary codes count upwards, so with -9999 taken the next form offers -9998.
    tap("butNov");
    EXPECT_EQ(text("txtCodigo"), "-9998");
}

TEST_F(ClientRecord, TypedCreditLimitIsShownAsReadAtOnceAndWhatIsNoNumberKeepsTheStoredOne)
{
    // The fixture has already started the app, so it is stopped before it starts again with a
    // locale whose decimal sign is the comma.
    stop();
    startAtHome(phone, "pt_BR");
    tap("entradaClientes");
    const Cliente before = stored(best);
    chooseAction(best, "Editar");
    // A hidden notice counts as an empty string, so that the table can expect "" where nothing
    // needs saying.
    const auto notice = [this] { return isShown("lblCredito2") ? text("lblCredito2") : QString(); };
    const auto readAs = [](const QString &typed, const QString &read) {
        return Traduz("trad.LidoComo").arg(typed, read);
    };
    // A lone point or comma followed by three digits groups thousands, so 1.234 and 1,234 both
    // read as 1234; in -3,5 a single digit follows and the comma marks decimals. The notice
    // appears when the reading differs from what was typed, so 1234.5 and an empty field get none.
    const std::pair<QString, QString> cases[] = {{"1.234", readAs("1.234", "1234")},
                                                 {"1,234", readAs("1,234", "1234")},
                                                 {"1 234,56", readAs("1 234,56", "1234.56")},
                                                 {"-3,5", readAs("-3,5", "-3.5")},
                                                 {"1234.5", ""},
                                                 {"", ""}};
    for (const auto &[typed, shown] : cases) {
        type("txtCredito2", typed);
        EXPECT_EQ(notice(), shown) << qPrintable(typed);
    }

    // Taken from the client as stored before any typing, because the notice must quote the value
    // that stays in force, not one typed in between.
    const QString kept = formats::shortest(before.credito2);
    type("txtCredito2", "");
    type("txtCredito2", "muito");
    EXPECT_EQ(notice(), Traduz("trad.NumeroFica").arg("muito", kept))
        << "Said at once, with the stored value";
    EXPECT_TRUE(control("lblCredito2")->property("refused").toBool());
    tap("butGravar");
    EXPECT_EQ(message(), Traduz("trad.NumeroIlegivel").arg("muito"));
    back();
    // The whole client is compared: one refused number means that no column is written.
    EXPECT_EQ(stored(best), before);

    // A readable number lifts the refusal, and what is stored is the reading announced earlier:
    // 1234, not 1.234.
    type("txtCredito2", "1.234");
    tap("butGravar");
    EXPECT_EQ(stored(best).credito2, 1234);
}

TEST_F(ClientRecord, EnterMovesOnPastSelectorsAndButtons)
{
    tap("butNov");
    tap("txtNomeComercial");
    // Focus does stop on the selector and on the call button, but the next Return only moves on
    // from them instead of opening the one or pressing the other.
    for (const QString next : {"cboTipos", "txtContacto", "txtTelefone", "butTelefone", "txtEmail"}) {
        press(Qt::Key_Return);
        EXPECT_EQ(window().activeFocusItem()->objectName(), next);
    }
}

TEST_F(ClientRecord, EditingChangesOnlyWhatWasEditedAndFlagsItForTheUpload)
{
    Cliente expected = stored(best);
    chooseAction(best, "Editar");
    EXPECT_EQ(text("title"), "Edit - " + expected.nome);
    EXPECT_TRUE(isReadOnly("txtCodigo"));
    // Typed and then cancelled, so the stored client must still equal the copy read at the start.
    type("txtNome", "Forgotten");
    tap("butCancelar");
    EXPECT_EQ(stored(best), expected);

    chooseAction(best, "Editar");
    choose("cboPais", "Spain");
    tap("txtObservacoes");
    // The line break has to survive twice: when butOk hands the notes back to the form, and when
    // butGravar stores them.
    type("txt1", "Two\nlines");
    tap("butOk");
    EXPECT_EQ(text("txtObservacoes"), "Two\nlines");
    tap("butGravar");
    // These three fields are all that may differ from the copy read at the start. Since the whole
    // client is compared, any other column that the form rewrote, tabiva included, would fail the
    // test.
    expected.pais = "ES";
    expected.observacoes = "Two\nlines";
    expected.alterado = true;
    EXPECT_EQ(stored(best), expected);
}

TEST_F(ClientRecord, UnsentClientStaysNewAndItsVatFollowsItsCountry)
{
    create("Fresh");
    // Withdrawn only after the client exists. With 0 the record opens for reading, yet an unsent
    // client can still be unlocked through the menu, apart from its credit limit.
    varGlobal().podeAlterarClientes = 0;
    chooseAction("Fresh", "Editar");
    EXPECT_TRUE(isReadOnly("txtNome"));
    EXPECT_FALSE(control("cboPais")->isEnabled());
    chooseOption("butEditar");
    EXPECT_FALSE(isReadOnly("txtNome"));
    EXPECT_TRUE(isReadOnly("txtCredito1"));
    choose("cboPais", "France");
    tap("butGravar");

    const Cliente cliente = stored("-9999");
    EXPECT_EQ(cliente.tabiva, 1);
    // A save sets alterado on a client that isn't new; this one keeps novo alone, however often it
    // is edited.
    EXPECT_TRUE(cliente.novo && !cliente.alterado);

    // For a client that is no longer new the same setting takes the entry out of the menu
    // altogether.
    chooseAction(best, "Editar");
    tap("myC");
    EXPECT_FALSE(isShown("butEditar"));
}

TEST_F(ClientRecord, ConditionZeroShowsAsNone)
{
    // Both conditions show 0 as None, but an unchanged save treats them differently: condPag keeps
    // its "0", while condEntrega becomes an empty string.
    ClienteDAO::create({.codigo = "Z1", .condPag = "0", .condEntrega = "0"});
    chooseAction("Z1", "Editar");
    EXPECT_EQ(text("cboCondPag"), "None");
    EXPECT_EQ(text("cboCondEntr"), "None");
    tap("butGravar");
    EXPECT_EQ(stored("Z1").condPag, "0");
    EXPECT_EQ(stored("Z1").condEntrega, "");
}

TEST_F(ClientRecord, OnlyAClientThatWasNeverSentCanBeDeleted)
{
    create("Fresh");
    chooseAction("Fresh", "Editar");
    chooseOption("butEliminar");
    EXPECT_EQ(message(), Traduz("trad.EliminarCliente"));
    tap("butSim");
    // The list is still narrowed to "Fresh", so no rows means that this client is gone, not that
    // the table is empty.
    EXPECT_EQ(rowCount("list"), 0);

    chooseAction(best, "Editar");
    chooseOption("butEliminar");
    // The refusal comes at once, without the question that an unsent client gets.
    EXPECT_EQ(message(), Traduz("trad.msn21"));
    EXPECT_TRUE(ClienteDAO::existeCliente(best));
}

TEST_F(ClientRecord, NewClientGoesOnlyWithWhatHangsOnItAndNeverLeavesAnOrder)
{
    create("Fresh");
    // All three records are tied to the client by its temporary code, so a deletion has to find
    // them by it.
    dao::MoradaDAO::create({.chave = "1-9999", .numero = 1, .cliente = "-9999", .nova = true});
    dao::MarcacaoDAO::create({.id = -1, .cliente = "-9999", .novo = true});
    dao::EncomendaDAO::create({.nEncomenda = 1, .tipo = dao::TipoDossie::Orcamento, .cliente = "-9999"}, {});
    chooseAction("Fresh", "Editar");
    chooseOption("butEliminar");
    // Orders stop the deletion before any question is asked. The record created above is a quote,
    // and it counts as one.
    EXPECT_EQ(message(), Traduz("trad.ClienteComEncomendas").arg(1));
    back();
    dao::EncomendaDAO::EliminaEncomenda(1);

    chooseOption("butEliminar");
    // The first two numbers are the address and the appointment created above. QString::arg()
    // fills the lowest place marker first, so the order of the calls decides which number goes
    // where.
    EXPECT_EQ(message(),
              Traduz("trad.EliminarCliente") + ' ' + Traduz("trad.EliminarClienteLeva").arg(1).arg(1).arg(0));
    tap("butNao");
    EXPECT_TRUE(ClienteDAO::existeCliente("-9999"));
    chooseOption("butEliminar");
    tap("butSim");
    EXPECT_EQ(screen(), "ClientesLista");
    EXPECT_EQ(ClienteDAO::getDependentes("-9999"), dao::Dependentes{});
    EXPECT_FALSE(ClienteDAO::existeCliente("-9999"));
}

TEST_F(ClientRecord, OneOnItsWayIsKeptAsItIsUntilItsAnswer)
{
    create("Fresh");
    // Holds back the answer to the next upload of clients until release(), so the client stays on
    // its way while the form is used.
    server.once("AdicionaClientes", backoffice::Hold{});
    back();
    synchroniseInTheBackground("AdicionaClientes");
    tap("entradaClientes");
    chooseAction("Fresh", "Editar");
    chooseOption("butEliminar");
    EXPECT_EQ(message(), Traduz("trad.ClienteEmEnvio"));
    back();
    type("txtNome", "Typed while it was on its way");
    tap("butGravar");
    EXPECT_EQ(message(), Traduz("trad.ClienteEmEnvio"));
    back();

    server.release();
    // The answer replaces the temporary code. What follows relies on that, so the test ends here
    // if it doesn't happen.
    ASSERT_TRUE(waitUntilStored([] { return !ClienteDAO::existeCliente("-9999"); }));
    // The form has stayed open throughout and now stands for the renumbered client, which counts
    // as sent and can't be deleted.
    chooseOption("butEliminar");
    EXPECT_EQ(message(), Traduz("trad.msn21"));
    back();
    tap("butGravar");
    // The name refused earlier was still in the form, and this save puts it on the client's new
    // code.
    EXPECT_EQ(stored("90001").nome, "Typed while it was on its way");
    EXPECT_TRUE(stored("90001").alterado);
}

TEST_F(ClientRecord, FailedSaveOrDeletionSaysSoAndKeepsWhatWasTyped)
{
    create("Fresh");
    // Comes after the client is stored. The record can still be opened from the broken table, but
    // saving and deleting fail.
    breakTable("clientes");
    chooseAction("Fresh", "Editar");
    type("txtNome", "Typed");
    tap("butGravar");
    EXPECT_EQ(message(), Traduz("trad.ErroGravar"));
    back();
    chooseOption("butEliminar");
    tap("butSim");
    EXPECT_EQ(message(), Traduz("trad.ErroGravar"));
    back();
    EXPECT_EQ(text("txtNome"), "Typed");
}

TEST_F(ClientRecord, SaveOnAFileSystemThatTurnedReadOnlySaysSo)
{
    tap("butNov");
    type("txtNome", "Typed");
    // The system has made the storage read-only: SQLite can no longer open the file for writing.
    dao::GlobalDAO::close();
    platform::device().storageDirectory = platform::storagePath("Tamiro.db");
    // Answers true for whatever path is asked about, so the failed save is put down to the
    // storage.
    platform::device().isReadOnly = [](const QString &) { return true; };
    tap("butGravar");
    // Drops the message's first line and compares all that follows it, which is where the reason
    // stands.
    EXPECT_EQ(message().section('\n', 1), Traduz("trad.ArmazenamentoSoLeitura"));
    back();
    EXPECT_EQ(text("txtNome"), "Typed");
}

TEST_F(ClientRecord, SaveNeitherOverwritesAnotherClientNorRevivesAnOldCode)
{
    tap("butNov");
    // The form took -9999 when it opened; storing another client under that code makes its save
    // collide.
    ClienteDAO::create({.codigo = "-9999", .nome = "First"});
    tap("butGravar");
    EXPECT_EQ(message(), Traduz("trad.ClienteJaExiste"));
    // The first back closes the message, the second leaves the form.
    back();
    back();

    chooseAction("First", "Editar");
    // Changes the code in the table without telling the open form, unlike dao::renumberClient() in
    // the next test. The save finds no client under -9999 and must not insert one there.
    ClienteDAO::UpdateCodigoCliente("-9999", "90001");
    tap("butGravar");
    EXPECT_EQ(message(), Traduz("trad.ErroGravar"));
    EXPECT_FALSE(ClienteDAO::existeCliente("-9999"));
}

TEST_F(ClientRecord, EditorOpenWhenTheBackOfficeRenumbersTheClientSavesOntoIt)
{
    create("Fresh");
    chooseAction("Fresh", "Editar");
    type("txtNome", "Typed before the answer");
    // The answer accepts the client under the back office's code.
    dao::renumberClient("-9999", "90001");
    // Without a WHERE this reaches every client. The 3 differs from what the form read, so the
    // last check can tell whose value survived.
    dao::Sql("UPDATE clientes SET novo = 0, tabiva = 3").run();
    tap("butGravar");

    EXPECT_EQ(screen(), "ClientesLista");
    EXPECT_FALSE(ClienteDAO::existeCliente("-9999"));
    const Cliente cliente = stored("90001");
    EXPECT_EQ(cliente.nome, "Typed before the answer");
    EXPECT_TRUE(!cliente.novo && cliente.alterado);
    // The save leaves the back office's tabiva alone instead of writing back the one that the form
    // had loaded.
    EXPECT_EQ(cliente.tabiva, 3);
}

TEST_F(ClientRecord, OptionsLeadOnAndTheRecordComesBackInItsMode)
{
    // With 2 the menu offers butEditar for a client already sent, which it doesn't with 0.
    varGlobal().podeAlterarClientes = 2;
    chooseAction(best, "Editar");
    chooseOption("butEditar");
    for (const auto &[entry, tipo] : {std::pair{"butNOrcamento", dao::TipoDossie::Orcamento},
                                      {"butNEncomendas", dao::TipoDossie::Encomenda}}) {
        chooseOption(entry);
        EXPECT_EQ(orderingClient(), best);
        EXPECT_EQ(varGlobal().TipoDossie(), tipo);
        back();
    }
    chooseOption("butPendente");
    EXPECT_EQ(screen(), "ContasCorrente");
    back();
    // The save button is still there after visits to three other screens, so the record has come
    // back in editing mode.
    EXPECT_TRUE(isShown("butGravar"));

    varGlobal().comOrcamentos = 0;
    tap("myC");
    EXPECT_FALSE(isShown("butNOrcamento"));
}

TEST_F(ClientRecord, MailAndCallUseTheSavedAddressesAndNothingMore)
{
    ClienteDAO::create({.codigo = "Z1", .telefone = "+351222", .email = "a@b.example?bcc=c@d.example"});
    chooseAction("Z1", "Editar");
    // Typed but not saved, so the call must still go to +351222. In the mail link the question
    // mark is encoded as %3F, which keeps the rest part of the address instead of making it a bcc
    // field.
    type("txtTelefone", "999");
    tap("butTelefone");
    tap("butEmail");
    EXPECT_THAT(QUrl::toStringList(openedLinks),
                ElementsAre("tel:+351222", "mailto:a@b.example%3Fbcc=c@d.example"));
}

} // namespace
