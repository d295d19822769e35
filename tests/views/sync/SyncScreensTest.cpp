/*
 * Checks the synchronisation and settings screens against a server that can hold, refuse, slow
 * down or fault its answers. A case sets the server's behaviour first, starts the work with a
 * button and waits for the popup or status that follows. Calls and storing run beside the window,
 * so results are awaited and not read at once. Settings are compared in their file as well as in
 * varGlobal, and the database and the picture folders as files on the disk.
 */
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "components/Screen.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/VisitaDAO.h"
#include "dao/sql/Sql.h"
#include "formats/Texts.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "services/webservice1/WebService1.h"
#include "settings/Defaults.h"
#include "support/Gallery.h"
#include "support/StandIn.h"
#include "views/Routes.h"
#include "views/sync/Sincronizar.h"

#include <QScopeGuard>
#include <QTextBoundaryFinder>

using namespace backoffice;
using namespace testing;
using namespace std::chrono_literals;

namespace {

/// The figures of a message that a line may end right before: one apart from the label before it.
QStringList figuresApartFromTheirLabels(const QString &shown)
{
    QStringList apart;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    // Starts at 1 because each character is compared with the one before it.
    for (qsizetype at = 1; at < shown.size(); ++at) {
        lines.setPosition(at);
        // Finds the first digit of a figure at a place where a line may break. In "Sent: 1" the
        // plain space allows a break before the 1, so it is reported; a no-break space there would
        // not be. The piece kept has up to 12 characters before the figure, to tell which one it
        // is.
        if (shown[at].isDigit() && !shown[at - 1].isDigit() && lines.isAtBoundary())
            apart << shown.mid(std::max<qsizetype>(0, at - 12), 14);
    }
    return apart;
}

struct SyncScreens : ScreenTest
{
    // The server member is built before this body runs, so it exists when the application starts.
    SyncScreens() { startAtHome(); }

    // Waits for a popup and lets it settle before reading it. A popup that is still open counts as
    // the next one, so close or answer the last one first.
    QString nextMessage()
    {
        EXPECT_TRUE(waitUntil([this] { return !popup().isEmpty(); }));
        settle();
        return message();
    }

    // Reads the file anew, so it tells what is stored and not what the running application holds.
    static QString setting(const QString &key) { return settings::ConfFile::read()->text(key); }

    /// Sends the whole database, with a client in it, from the settings screen, which stays open: the
    /// stand-in then has a file to send back.
    void sendDatabaseWithAClient()
    {
        dao::ClienteDAO::create({.codigo = "1"});
        tap("entradaConfiguracoes");
        tap("butEnviarBD");
        EXPECT_EQ(nextMessage(), Traduz("trad.msn18"));
        tap("butFechar");
    }

    StandIn server;
};

TEST_F(SyncScreens, FirstRunLogsInAndThenWaitsForAButton)
{
    // The part after the semicolon is the unit of measure, checked below in varGlobal.
    server.office.loginAnswer = "1;Box";
    server.once("VerificaLogin", Hold{});
    // Opened with true, the screen logs in by itself, without a tap.
    open(routes::Sincronizar, true);
    EXPECT_TRUE(isShown("busy1"));
    // Tapped while the login is held. It must start nothing, so the login stays the one operation
    // called.
    tap("butContinuar");

    ASSERT_TRUE(waitUntil([this] { return server.held() > 0; }));
    server.release();
    ASSERT_TRUE(waitUntil([this] { return !isShown("busy1"); }));

    EXPECT_EQ(varGlobal().UnidadeMedida(), "Box");
    EXPECT_THAT(server.operationsCalled(), ElementsAre("VerificaLogin"));
    EXPECT_EQ(popup(), "");
}

// A phone gives every application the same address, or none, and an earlier version kept that.
TEST_F(SyncScreens, PhoneThatHidesItsAddressLogsInWithAnIdentifierOfItsOwn)
{
    platform::device().hardwareAddresses = [] { return QStringList{"", "02:00:00:00:00:00"}; };
    // Puts the shared address where an identifier is kept, in the file and in varGlobal, so that
    // reusing either of them would show in the call.
    ASSERT_TRUE(settings::ConfFile::update({{"proxNumEnc", "02:00:00:00:00:00"}}));
    varGlobal().MAC = "02:00:00:00:00:00";
    open(routes::Sincronizar, true);
    ASSERT_TRUE(waitUntil([this] { return !server.calls().isEmpty(); }));

    const QString sent = server.calls().first().text(0);
    // Four digits and then six groups of an underscore and digits, as in "1234_5_6_7_8_9_10"; the
    // colons of an address cannot match.
    EXPECT_THAT(sent.toStdString(), MatchesRegex("[0-9]{4}(_[0-9]+){6}"));
    // The identifier is stored just as it was sent, in place of the shared address.
    EXPECT_EQ(setting("proxNumEnc"), sent);
}

TEST_F(SyncScreens, ButtonsFollowTheRightsAndTheImagesFolder)
{
    varGlobal().podeReceberModelos = 0;
    // With this folder the button for the images is shown; with storageSampleAlbum below it is
    // hidden.
    varGlobal().Imagens = settings::sampleAlbum;
    tap("entradaSincronizar");
    EXPECT_FALSE(isShown("butSincoModelos"));
    EXPECT_TRUE(isShown("butSincoEncomendas") && isShown("butSincroImagens"));
    tap("butCancelar");

    varGlobal().podeReceberEncomendas = 0;
    varGlobal().Imagens = settings::storageSampleAlbum;
    tap("entradaSincronizar");
    EXPECT_FALSE(isShown("butSincoEncomendas") || isShown("butSincroImagens"));
}

TEST_F(SyncScreens, QuestionDecidesOnTheDocumentsAndTheReportLeavesTheScreen)
{
    // No comes first: documents received in a round with Yes would still be there and spoil the
    // count of the other.
    for (const bool wanted : {false, true}) {
        tap("entradaSincronizar");
        tap("butContinuar");
        EXPECT_EQ(nextMessage(), Traduz("trad.msn11"));
        // Looks in the layout of the screen itself, because the question lies over it with texts
        // of its own.
        auto *layout = qobject_cast<QQuickItem *>(navigator().screen()->layout());
        EXPECT_THAT(texts(layout), Not(Contains(Traduz("trad.EscolhaSincronizacao"))));
        EXPECT_EQ(layout->findChild<QQuickItem *>("lblInformacao")->property("text").toString(), "");
        // Turning the device while the question is open counts as No: the work goes on to its
        // report and no documents arrive.
        wanted ? tap("butSim") : turn();

        EXPECT_EQ(nextMessage().endsWith("; "), !wanted);
        EXPECT_EQ(text("til"), Traduz("trad.ComSucesso"));
        EXPECT_EQ(dao::DocumentoDAO::getCountDocumentosCliente(sample::client) > 0, wanted);
        tap("butFechar");
        EXPECT_EQ(screen(), "TamiroHomeView");
    }
}

// Cancel answers while an answer is being stored beside the window: the screen goes at once, the answer is
// stored all the same, and nothing further goes.
TEST_F(SyncScreens, CancelLeavesAtOnceWhileAnAnswerIsStoredAndNothingFurtherGoes)
{
    const auto clients = [] { return dao::Sql("SELECT count(*) FROM clientes").toInt(); };
    const int before = clients();
    server.once("SincronizadoClientes", Hold{});
    tap("entradaSincronizar");
    tap("butContinuar");
    // Holds the work once the answer has been read but before its clients are in the database,
    // which is the moment to cancel in.
    auto held = holdAfterReading(server, "SincronizadoClientes");
    // The upload, which went beside the download, has reached the back office.
    ASSERT_TRUE(waitUntil([this] { return !server.calls("AdicionaClientes").isEmpty(); }));

    // Counted after the upload has arrived, so that any call above this number was made after
    // Cancel.
    const qsizetype calls = server.calls().size();
    tap("butCancelar");
    EXPECT_EQ(screen(), "TamiroHomeView");
    EXPECT_EQ(clients(), before);

    // Lets the storing go on. The clients have to appear although the screen is gone.
    held->set_value();
    EXPECT_TRUE(waitUntil([&] { return clients() > before; }));
    // A further call could still be under way when the clients appear, so the count is compared
    // after the calls have ended.
    waitForCallsToEnd();
    EXPECT_EQ(server.calls().size(), calls);
    // The receipt that would follow the stored answer is not sent either.
    EXPECT_THAT(server.calls("SincronizadoRecebido"), IsEmpty());
}

TEST_F(SyncScreens, FaultLeavesTheScreenReadyForAnotherProcedure)
{
    server.once("SincronizadoEncomendas", Fault{"Down", "for lunch"});
    tap("entradaSincronizar");
    tap("butSincoEncomendas");
    EXPECT_EQ(nextMessage(), "Down\nfor lunch");
    tap("butFechar");
    EXPECT_FALSE(isShown("busy1"));

    // Other procedures start from the same open screen, which shows that the fault left nothing
    // locked.
    tap("butSincroImagens");
    EXPECT_EQ(text("lblCodImagens"), Traduz("trad.SincronizacaoConcluida"));
    tap("butSincoModelos");
    // Each entry of the report ends in "; ", so this counts four of them.
    EXPECT_EQ(nextMessage().count("; "), 4);
}

TEST_F(SyncScreens, RevokedDeviceSaysWhatWasDeleted)
{
    // With this answer to the login the application deletes its database, as the last check shows.
    server.office.loginAnswer = "3";
    dao::ClienteDAO::create({.codigo = "-9999", .nome = "New", .novo = true});
    tap("entradaSincronizar");
    tap("butContinuar");
    // Each arg() fills the lowest placeholder that is left, so the 1 for the unsent client comes
    // first and the four zeros follow.
    EXPECT_EQ(nextMessage(), Traduz("trad.msn2") + "\n\n" + Traduz("trad.DadosEliminados") + ' '
                                 + Traduz("trad.PorEnviarEliminados").arg(1).arg(0).arg(0).arg(0).arg(0));
    tap("butFechar");
    EXPECT_FALSE(isShown("busy1"));
    EXPECT_FALSE(QFile::exists(dao::GlobalDAO::databasePath()));
}

TEST_F(SyncScreens, SettingsAreStoredOnlyBySaving)
{
    for (const bool save : {false, true}) {
        tap("entradaConfiguracoes");
        // In the second round this also shows that Cancel dropped the name typed in the first.
        EXPECT_EQ(text("txtNome"), "Rui Brandão");
        choose("cboLingua", "French");
        type("txtNome", "Ana");
        type("txtEmail", "ana@example.com");
        type("txtImagens", "typed/");
        // Comes after the typed folder and replaces it, which is why sampleAlbum is stored and not
        // "typed/".
        tap("rdDroBox");
        tap("rdOrdemCodigo");
        tap("rdDetalhesCor");
        tap(save ? "butConfirmar" : "butCancelar");
    }

    EXPECT_THAT((QStringList{setting("lingua"), setting("nome"), setting("email"), setting("imagens"),
                             setting("ordemArtigos"), setting("encomendasDetalhes")}),
                ElementsAre("fr_FR", "Ana", "ana@example.com", settings::sampleAlbum, "1", "0"));
    EXPECT_TRUE(varGlobal().ImagensDrop() && varGlobal().OrdemCodigo() && !varGlobal().EncomendasDetalhes());
    EXPECT_EQ(text("entradaConfiguracoes"), Traduz("trad.Configuracoes"));
    // The comparison above would also hold if the language had not changed, since both sides would
    // then be English. This one rules that out.
    EXPECT_NE(text("entradaConfiguracoes"), "Settings");
}

TEST_F(SyncScreens, FolderOfferedForTheDownloadsIsOneThatTheSystemLetsTheApplicationWrite)
{
    for (const bool mayWrite : {false, true}) {
        platform::device().sharedFoldersWritable = mayWrite;
        tap("entradaConfiguracoes");
        // Moves the choice away first, so that rdImgSincro is chosen anew and fills in its folder.
        tap("rdDroBox");
        tap("rdImgSincro");
        EXPECT_EQ(text("txtImagens"), mayWrite ? "//mnt/sdcard/OlvamoImages/" : settings::ownImagesFolder);
        // Stores nothing, so the second round starts from the same settings.
        tap("butCancelar");
    }
}

TEST_F(SyncScreens, SettingsScreenReadsAnyZeroAndNothingAsTheOrderByDescription)
{
    const std::pair<QString, bool> cases[] = {
        {"0", false}, {"", false}, {"0.0", false}, {"00", false}, {"1", true}, {"2", true}, {"code", true},
    };
    for (const auto &[stored, byCode] : cases) {
        // Written to the file alone. Opening the screen has to bring the value into varGlobal,
        // without a restart.
        ASSERT_TRUE(settings::ConfFile::update({{"ordemArtigos", stored}}));
        tap("entradaConfiguracoes");
        EXPECT_EQ(varGlobal().OrdemCodigo(), byCode) << qPrintable(stored);
        EXPECT_EQ(control("rdOrdemCodigo")->property("ticked").toBool(), byCode) << qPrintable(stored);
        tap("butCancelar");
    }
}

TEST_F(SyncScreens, ValidationCallsTheAddressJustSaved)
{
    // A second server, at an address that the application does not know yet. The usual one must
    // get no call.
    Server other;
    ASSERT_TRUE(other.listen());
    tap("entradaConfiguracoes");
    type("txtWebService", other.address());

    tap("butValidar");

    EXPECT_EQ(nextMessage(), Traduz("trad.msn6"));
    // Validating saves the typed address, without butConfirmar, and the screen stays open.
    EXPECT_EQ(setting("webservice"), other.address());
    EXPECT_THAT(server.calls(), IsEmpty());
    EXPECT_EQ(screen(), "Configuracoes");
}

TEST_F(SyncScreens, ClearingAsksFirstAndTakesTheSavedFolderOnly)
{
    // The article's code gives the picture its name, with the space as an underscore: CAM 01 is
    // CAM_01.jpg.
    dao::ArtigoDAO::populateDatabase(formats::Table({"Codigo"}, {{"CAM 01"}}));
    const QString saved = varGlobal().Imagens() + "CAM_01.jpg";
    const QString typed = varGlobal().Imagens() + "other/CAM_01.jpg";
    ASSERT_TRUE(platform::writeFile(saved, "picture") && platform::writeFile(typed, "picture"));
    tap("entradaConfiguracoes");
    // Typed but not saved, so the picture in this folder has to survive the clearing.
    type("txtImagens", "OlvamoImages/other");

    // No comes first, while there is still a picture that it could wrongly delete.
    for (const bool yes : {false, true}) {
        tap("butLimparImgens");
        EXPECT_EQ(message(), Traduz("trad.LimparImgPergunta"));
        tap(yes ? "butSim" : "butNao");
        EXPECT_EQ(QFile::exists(saved), !yes);
    }
    EXPECT_TRUE(QFile::exists(typed));
}

TEST_F(SyncScreens, DatabaseIsSentAtOnceButDeletedAndReceivedOnlyAfterAYes)
{
    sendDatabaseWithAClient();

    for (const bool yes : {false, true}) {
        // Set back in each round, because it has to be true again after either answer.
        varGlobal().SincroFeita = false;
        tap("butEliminarBD");
        EXPECT_EQ(message(), Traduz("trad.msn4"));
        tap(yes ? "butSim" : "butNao");
        EXPECT_EQ(QFile::exists(dao::GlobalDAO::databasePath()), !yes);
        EXPECT_TRUE(varGlobal().SincroFeita());
    }

    // Without anything unsent, the question says no more than that.
    server.once("ReceberBaseDados", Hold{});
    tap("butReceberBD");
    EXPECT_EQ(message(), Traduz("trad.msn22"));
    tap("butSim");
    // Going back while the file is being received does not stop the exchange: its message still
    // comes after the release.
    back();
    ASSERT_TRUE(waitUntil([this] { return server.held() > 0; }));
    server.release();
    EXPECT_EQ(nextMessage(), Traduz("trad.msn20"));
    // The database was deleted above, so this client can have come from the received file alone.
    EXPECT_TRUE(dao::ClienteDAO::existeCliente("1"));
}

TEST_F(SyncScreens, QuestionBeforeReceivingTheDatabaseCountsWhatItWouldDelete)
{
    // One client, one order and one visit, none of them sent; they are the three ones in the
    // question, and the zeros stand for kinds that were not created.
    dao::ClienteDAO::create({.codigo = "-9999"});
    dao::EncomendaDAO::create({.nEncomenda = 1, .cliente = "-9999"}, {});
    dao::VisitaDAO::create({.id = -1, .cliente = "-9999"});
    tap("entradaConfiguracoes");
    tap("butReceberBD");
    EXPECT_EQ(message(), Traduz("trad.msn22") + "\n\n"
                             + Traduz("trad.PorEnviarPerdidos").arg(1).arg(0).arg(1).arg(0).arg(1));
    tap("butNao");
    // After No the server has not even been asked for the file.
    EXPECT_TRUE(server.calls("ReceberBaseDados").isEmpty());
}

TEST_F(SyncScreens, DeviceWithoutRoomForTheReceivedDatabaseSaysItsStorageIsFull)
{
    sendDatabaseWithAClient();
    // Writes to /dev/full fail on Linux as on a full disk. With the link in place of the file for
    // the answer, receiving fails without filling anything.
    ASSERT_TRUE(QFile::link("/dev/full", dao::GlobalDAO::answerPath()));
    tap("butReceberBD");
    tap("butSim");
    EXPECT_THAT(nextMessage().toStdString(), HasSubstr(Traduz("trad.ArmazenamentoCheio").toStdString()));
    // The database in use is untouched by the failed reception, so its client is still there.
    EXPECT_TRUE(dao::ClienteDAO::existeCliente("1"));
}

TEST_F(SyncScreens, DatabaseExchangeShowsHowFarItHasCome)
{
    dao::ClienteDAO::create({.codigo = "1"});
    // 3 << 20 is 3,145,728 bytes, so the file is at least 3.0 megabytes and the figures in the
    // line are not zero.
    dao::Sql("UPDATE clientes SET foto = randomblob(?)", 3 << 20).run();
    tap("entradaConfiguracoes");
    EXPECT_FALSE(isShown("lblProgresso"));

    server.once("EnviarBaseDados", Hold{});
    tap("butEnviarBD");
    ASSERT_TRUE(waitUntil([this] { return server.held() > 0; }));
    // The line gives megabytes of 1 << 20 bytes with one decimal. With the answer held the whole
    // file has gone, so the amount sent and the total are the same figure.
    const QString megabytes =
        QString::number(double(QFileInfo(dao::GlobalDAO::sendingPath()).size()) / (1 << 20), 'f', 1);
    EXPECT_TRUE(waitUntil(
        [&] { return text("lblProgresso") == Traduz("trad.EnviandoBD").arg(megabytes, megabytes); }));
    server.release();
    EXPECT_EQ(nextMessage(), Traduz("trad.msn18"));
    EXPECT_FALSE(isShown("lblProgresso"));
}

/// The line that says what a long work waits for, after that many seconds.
QString waitingFor(int seconds)
{
    return Traduz("trad.AguardandoServidor").arg(seconds);
}

// Adds the check of the waiting line to the fixture. It compares the whole text, so a line with
// another number of seconds does not pass.
struct SyncScreensWaiting : SyncScreens
{
    /// Whether the line shows that the work has waited that long. The synchronisation's status keeps its
    /// figures with their labels.
    bool says(const QString &line, int seconds)
    {
        const QString waited = waitingFor(seconds);
        return isShown(line)
               && text(line) == (line == "lblInformacao" ? formats::keepFiguresWithLabels(waited) : waited);
    }
};

// While the back office takes in the sent file, or makes the received one's answer before its first byte, the
// line says so with the seconds waited, and the outcome then shows as before.
TEST_F(SyncScreensWaiting, DatabaseExchangeSaysWhileItWaitsForTheServer)
{
    sendDatabaseWithAClient();

    // The file is sent once more before it is received, and the same steps are checked both ways.
    for (const bool receiving : {false, true}) {
        SCOPED_TRACE(receiving ? "received" : "sent");
        const QString operation = receiving ? "ReceberBaseDados" : "EnviarBaseDados";
        server.once(operation, Hold{});
        tap(receiving ? "butReceberBD" : "butEnviarBD");
        // Only receiving asks first, because it replaces the database.
        if (receiving)
            tap("butSim");
        ASSERT_TRUE(waitUntil([&] { return server.held(operation) > 0; }));
        // Two different seconds show that the count runs on and is not written once.
        for (const int seconds : {1, 2})
            EXPECT_TRUE(waitUntil([&] { return says("lblProgresso", seconds); })) << seconds;
        server.release();
        EXPECT_EQ(nextMessage(), Traduz(receiving ? "trad.msn20" : "trad.msn18"));
        EXPECT_FALSE(isShown("lblProgresso"));
        tap("butFechar");
    }
    EXPECT_TRUE(dao::ClienteDAO::existeCliente("1"));
}

// The same for the status of a synchronisation whose answer is slow to come; the question after it comes as
// before, and a fault after a wait leaves the last line that the synchronisation told.
TEST_F(SyncScreensWaiting, SynchronisationSaysWhileItWaitsForTheServer)
{
    tap("entradaSincronizar");
    server.once("SincronizadoClientes", Hold{});
    tap("butContinuar");
    ASSERT_TRUE(waitUntil([&] { return server.held("SincronizadoClientes") > 0; }));
    for (const int seconds : {1, 2})
        EXPECT_TRUE(waitUntil([&] { return says("lblInformacao", seconds); })) << seconds;
    server.release();
    EXPECT_EQ(nextMessage(), Traduz("trad.msn11"));
    tap("butNao");
    // Awaits the report that follows the question, so that the title below is read from it.
    nextMessage();
    EXPECT_EQ(text("til"), Traduz("trad.ComSucesso"));
    tap("butFechar");

    tap("entradaSincronizar");
    // Both serve one login: the hold makes the screen wait and show its seconds, and the release
    // then brings the fault.
    server.once("VerificaLogin", Hold{});
    server.once("VerificaLogin", Fault{});
    tap("butContinuar");
    ASSERT_TRUE(waitUntil([&] { return server.held("VerificaLogin") > 0; }));
    EXPECT_TRUE(waitUntil([&] { return says("lblInformacao", 1); }));
    server.release();
    EXPECT_THAT(nextMessage().toStdString(), HasSubstr("The service is unavailable"));
    EXPECT_FALSE(isShown("lblInformacao"));
}

TEST_F(SyncScreens, UploadWhoseAnswerTricklesEndsAndTheOrderGoesNextTime)
{
    // The limit is shared by the whole program. The guard puts the old one back even when a failed
    // ASSERT leaves the test early, so later tests keep their patience.
    const auto patience = std::exchange(services::limits().patience, 1s);
    const auto restore = qScopeGuard([patience] { services::limits().patience = patience; });
    dao::EncomendaDAO::create(
        {.nEncomenda = 1, .cliente = sample::client, .status = dao::StatusEncomenda::Released},
        {{.refArtigo = "A", .quantidade = 1}});
    // The answer is a refusal that arrives one byte each 100 ms. Bytes keep coming, so a limit on
    // silence would never end it; the one second has to cover the whole call. As a refusal it also
    // leaves no order in the back office.
    const auto stall = [this] {
        server.once("AdicionaEncomendas", Refuse{});
        server.once("AdicionaEncomendas", Trickle{.bytes = 1, .interval = 100ms});
    };

    stall();
    tap("entradaSincronizar");
    tap("butContinuar");
    EXPECT_EQ(nextMessage(), Traduz("trad.ServidorNaoResponde"));
    EXPECT_FALSE(isShown("busy1"));
    tap("butFechar");

    // Given up on, and started again at once.
    stall();
    tap("butContinuar");
    // The first attempt made one call, so two mean that the second upload is under way when the
    // screen is left.
    ASSERT_TRUE(waitUntil([this] { return server.calls("AdicionaEncomendas").size() == 2; }));
    back();
    tap("entradaSincronizar");
    tap("butContinuar");
    // The next one says what it waits for, and for how long at most.
    const QString waiting = Traduz("trad.AguardandoAnterior");
    QStringList statuses;
    auto *screen = qobject_cast<views::Sincronizar *>(navigator().screen());
    ASSERT_TRUE(screen);
    // Records each change as it happens, because a line shown for a moment could be missed by
    // looking from time to time.
    QObject::connect(screen, &views::Sincronizar::changed, screen, [&] {
        // Without what keeps a figure on its label's line.
        statuses << screen->status().remove(QChar(0x2060)).replace(QChar(0xA0), ' ');
    });
    EXPECT_EQ(nextMessage(), Traduz("trad.msn11"));
    // The wait for the earlier work may first be seen at 0 or at 1 second, so either will do.
    EXPECT_THAT(statuses, Contains(AnyOf(waiting.arg(0), waiting.arg(1))));
    tap("butNao");
    EXPECT_THAT(nextMessage().toStdString(), HasSubstr((Traduz("trad.Encomendas") + ":1;").toStdString()));
    // Three uploads were tried, but the two that stalled carried refusals, so the order is in
    // once.
    EXPECT_THAT(server.office.orders, SizeIs(1));
    EXPECT_THAT(dao::EncomendaDAO::getNovasEncomendas(), IsEmpty());
}

TEST_F(SyncScreens, OrderThatTheBackOfficeDoesNotAcceptIsToldAndGoesNextTime)
{
    dao::EncomendaDAO::create(
        {.nEncomenda = 1, .cliente = sample::client, .status = dao::StatusEncomenda::Released},
        {{.refArtigo = "A", .quantidade = 1}});
    // Serves the first round alone: the report then counts one refused order, and in the second
    // round the same order counts as sent.
    server.once("AdicionaEncomendas", Refuse{});
    for (const QString &told :
         {Traduz("trad.EncomendasRecusadas") + ":1", Traduz("trad.Encomendas") + ":1"}) {
        tap("entradaSincronizar");
        tap("butContinuar");
        EXPECT_EQ(nextMessage(), Traduz("trad.msn11"));
        tap("butNao");
        EXPECT_THAT(nextMessage().toStdString(), HasSubstr((told + ";").toStdString()));
        tap("butFechar");
    }
    // The refused attempt left nothing behind, and the order was not sent twice.
    EXPECT_THAT(server.office.orders, SizeIs(1));
}

} // namespace

// Takes the pictures of both screens in one walk. Each short-lived state is held still by the
// worker or the server until its picture is taken, so the holds have to be set before the tap that
// starts the work.
TEST_P(Gallery, Synchronisation)
{
    StandIn server;
    startAtHome();
    tap("entradaConfiguracoes");
    look("Configuracoes");
    dao::ClienteDAO::create({.codigo = "1"});
    server.once("EnviarBaseDados", Hold{});
    // Stops the work while the database is being copied, before anything reaches the server;
    // without it that state could pass before the picture.
    auto copying = holdWorker();
    tap("butEnviarBD");
    ASSERT_TRUE(waitUntil([&] { return isShown("lblProgresso"); }));
    look("Configuracoes-copying");
    copying->set_value();
    ASSERT_TRUE(waitUntil([&] { return server.held() > 0 && isShown("lblProgresso"); }));
    look("Configuracoes-sending");
    // Waits for the first full second, when the line changes from the amount sent to the time
    // waited.
    ASSERT_TRUE(waitUntil([&] { return isShown("lblProgresso") && text("lblProgresso") == waitingFor(1); }));
    look("Configuracoes-waiting");
    server.release();
    ASSERT_TRUE(waitUntil([this] { return !popup().isEmpty(); }));
    tap("butFechar");
    tap("butEliminarBD");
    // The database has to stay, as the synchronisation below works on it.
    tap("butNao");
    look("Configuracoes-end");
    back();

    tap("entradaSincronizar");
    look("Sincronizar");
    server.once("SincronizadoClientes", Hold{});
    tap("butContinuar");
    // The uploads run beside the held download, so the picture waits until this one has arrived.
    ASSERT_TRUE(waitUntil([&] { return !server.calls("AdicionaMarcacoes").isEmpty(); }));
    look("Sincronizar-working");
    server.release();
    ASSERT_TRUE(waitUntil([this] { return popup() == "Alert"; }));
    look("Sincronizar-question");
    tap("butNao");
    look("Sincronizar-report");
    // The report's figures must not be parted from their labels by a line break, whatever the
    // width of the screen.
    EXPECT_THAT(figuresApartFromTheirLabels(text("lbl")), IsEmpty());
    tap("butFechar");

    server.office.loginAnswer = "3";
    // One unsent client, so that the message about the deleted data has a count other than zero to
    // show.
    dao::ClienteDAO::create({.codigo = "-9999", .nome = "New", .novo = true});
    tap("entradaSincronizar");
    tap("butContinuar");
    ASSERT_TRUE(waitUntil([this] { return popup() == "Alerta"; }));
    look("Sincronizar-revoked");
    EXPECT_THAT(figuresApartFromTheirLabels(text("lbl")), IsEmpty());
}
