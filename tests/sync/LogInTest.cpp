/*
 * Checks how the answer to a log-in is read, stored and turned into a message, both at the start
 * of a synchronisation and when the settings are validated. The answer is one text: its first
 * character is the status, single characters for the settings follow, and semicolons set off the
 * unit and the seasons to withdraw. Tests place such a text in the office, run a mode or validate,
 * and then compare the settings file, the values in memory and the local database. A refusal must
 * end the procedure before any other operation is called.
 */
#include "sync/SyncTest.h"

#include "dao/VisitaDAO.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/ArtigoDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "platform/Device.h"
#include "settings/ConfFile.h"

namespace {

// Adds two shortcuts to the fixture. One reads a setting from the file, so a test can tell what
// was saved from what is only held in memory; the other runs a validation with fixed entries and
// returns its message, binding all arguments but the one that outcomeOf supplies.
class LogIn : public SyncTest
{
protected:
    static QString setting(const QString &key) { return settings::ConfFile::read()->text(key); }
    static QString validate()
    {
        return outcomeOf(std::bind_front(synchronisation::validate, "Ana", "a@b.pt", "img/"));
    }
};

TEST_F(LogIn, AcceptedAnswerStoresEachSettingAndWithdrawsTheSeasons)
{
    // The seasons cover a name with a quote in it, a plain number and one that the answer does not
    // list, so only article C may remain.
    dao::ArtigoDAO::populateDatabase(
        Table({"Codigo", "Epoca", "Situacao"}, {{"A", "OI'19", 0}, {"B", "20", 0}, {"C", "PV21", 0}}));
    // After the status 4, each character belongs to one setting by its position. The x stands at a
    // place that none of the values compared below reads. In the seasons, the doubled quote stands
    // for a single one, and an entry without quotes counts too.
    server.office.loginAnswer = "41234567890x2345678;Kg;'OI''19',20;more";

    run(Mode::LogIn);

    const auto &g = varGlobal();
    // Neighbouring values differ, so reading the answer one place too early or too late would
    // show.
    EXPECT_THAT((QList{g.ClienteTipoFiltro(), g.TipoListaProd(), g.podeAlterarPreco(), g.podeDefinirDesc(),
                       g.tabelaPrecos(), g.podeCriarClientes(), g.podeAlterarClientes(),
                       g.podeAlterarCondicoes(), g.podeReceberEncomendas(), g.podeReceberModelos(),
                       g.comOrcamentos(), g.comMarcacoes(), g.comStoks(), g.comVolumes(), g.tabelaPrecosArt(),
                       g.podeCriarEncCliInativo(), g.encComCasasDecimais()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 2, 3, 4, 5, 6, 7, 8));
    // Joins the saved and the current value, so both must be "Kg".
    EXPECT_EQ(setting("unidadeMedida") + g.UnidadeMedida(), "KgKg");
    EXPECT_THAT(dao::ArtigoDAO::getCodigosArtigos(), ElementsAre("C"));
    ASSERT_THAT(server.operationsCalled(), ElementsAre("VerificaLogin"));
    EXPECT_THAT(
        server.calls()[0].arguments,
        ElementsAre("02:00:00:AB:CD:EF", "Rui Brandão#" + platform::getAppVersion(), g.Email(), g.Imagens()));
    EXPECT_THAT(messages + reports, IsEmpty());
}

TEST_F(LogIn, WhatIsNoDigitCountsAsZero)
{
    // The answer ends after six characters, so later settings get nothing. Some keep the character
    // as it came ("x") or empty text, while others pass through a number and are saved as "NaN";
    // read back as numbers, the three added below give 0.
    synchronisation::LogInAnswer("111x1y").store();

    EXPECT_THAT((QStringList{setting("podeAlterarPreco"), setting("tabelaPrecos"),
                             setting("podeCriarClientes"), setting("comStoks"), setting("unidadeMedida")}),
                ElementsAre("x", "NaN", "", "NaN", ""));
    EXPECT_EQ(varGlobal().podeAlterarPreco() + varGlobal().tabelaPrecos() + varGlobal().comStoks(), 0);
}

TEST_F(LogIn, RefusalStopsASynchronisationAndStoresNothing)
{
    // A null key marks a status that stops the procedure without any message, among them the empty
    // answer.
    const std::pair<QString, const char *> cases[] = {{"0", "trad.msn2"},  {"2", "trad.msn3"},
                                                      {"5", "trad.msn25"}, {"6", "trad.msn26"},
                                                      {"9", nullptr},      {"", nullptr}};
    // Opens the database so that its file exists; otherwise the check that a refusal leaves it in
    // place would have nothing to find.
    dao::GlobalDAO::sqlConnection();
    for (const auto &[status, key] : cases) {
        server.office.loginAnswer = status;
        run(Mode::General);
        EXPECT_EQ(std::exchange(messages, {}), key ? QStringList(Traduz(key)) : QStringList());
        EXPECT_TRUE(QFile::exists(dao::GlobalDAO::databasePath()));
    }
    // Still the value from before, so none of the refused answers was stored.
    EXPECT_EQ(setting("comStoks"), "1");
    EXPECT_THAT(server.operationsCalled(), Each("VerificaLogin"));
}

TEST_F(LogIn, RevokedDeviceTellsWhatUnsentWorkWentWithItsData)
{
    // Mixes unsent work with order 3, which is already synchronised. It is a function because the
    // test needs the same data again once the database has been deleted.
    const auto makeWork = [] {
        makeRecords();
        makeOrder(2, dao::StatusEncomenda::InPreparation);
        dao::EncomendaDAO::create({.nEncomenda = 3, .sincronizada = true});
        dao::VisitaDAO::create({.id = -1, .cliente = "-9999"});
        dao::VisitaDAO::create({.id = 5, .cliente = "1"});
    };
    makeWork();
    // The five numbers count the lost work, so they have to be taken before the file is deleted.
    const QString deleted = Traduz("trad.msn2") + "\n\n" + Traduz("trad.DadosEliminados") + ' '
                            + Traduz("trad.PorEnviarEliminados").arg(1).arg(1).arg(2).arg(1).arg(2);
    server.office.loginAnswer = "3";

    run(Mode::General);
    EXPECT_THAT(std::exchange(messages, {}), ElementsAre(deleted));
    EXPECT_FALSE(QFile::exists(dao::GlobalDAO::databasePath()));

    // The same refusal through validation must count and delete in the same way as the
    // synchronisation above.
    makeWork();
    EXPECT_EQ(validate(), deleted);
    EXPECT_FALSE(QFile::exists(dao::GlobalDAO::databasePath()));

    // The database is gone by now, so the message shrinks to the refusal alone.
    run(Mode::General);
    EXPECT_THAT(messages, ElementsAre(Traduz("trad.msn2"))) << "Nothing was left to delete";
    EXPECT_THAT(server.operationsCalled(), Each("VerificaLogin"));
}

TEST_F(LogIn, ValidationStoresItsAnswerWhateverTheStatus)
{
    // Status 3 comes last because the failed answers further down are checked against the value it
    // leaves behind.
    const std::pair<QString, const char *> cases[] = {
        {"0", "trad.msn16"}, {"1", "trad.msn6"},  {"2", "trad.msn7"}, {"4", "trad.msn17"},
        {"5", "trad.msn25"}, {"6", "trad.msn26"}, {"7", nullptr},     {"3", "trad.msn2"}};
    for (const auto &[status, key] : cases) {
        // Doubling the status makes the saved setting equal to it, which shows for each case that
        // this very answer was stored, refusals included.
        server.office.loginAnswer = status + status;
        EXPECT_EQ(validate(), key ? Traduz(key) : "") << "Status 3 finds no file to delete";
        EXPECT_EQ(setting("iva"), status);
    }

    server.once("VerificaLogin", Reply{});
    EXPECT_EQ(validate(), Traduz("trad.RespostaInvalida"));
    server.once("VerificaLogin", Fault{"Down", "for lunch"});
    EXPECT_EQ(validate(), "Down\nfor lunch");
    // Neither the empty reply nor the fault has touched the settings, so the last stored answer
    // still holds.
    EXPECT_EQ(setting("iva"), "3");
}

TEST_F(LogIn, NoProcedureStartsWithoutTheRepresentativesSettings)
{
    Traduz("trad.msn1"); // The first look-up loads the settings again.
    // Emptied only after the settings are loaded, or that load would fill it in again.
    varGlobal().Email = "";

    for (const Mode mode : {Mode::General, Mode::Images}) {
        sync->start(mode);
        // Checked without waiting, as the refusal has to happen within the start itself. Each mode
        // adds its own message.
        EXPECT_FALSE(sync->isBusy());
    }
    EXPECT_EQ(messages, QStringList(2, Traduz("trad.msn1")));
}

} // namespace
