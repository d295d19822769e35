/*
 * Exercises the configuration file through its whole life: creation from a template, upgrade by
 * appended keys, replacement when damaged, and the passing of its values to the global state. The
 * tests put bytes at ConfFile::path() or leave the place empty, run conf::load() or Traduz(), and
 * then compare the stored keys with what varGlobal() reports. restartProcess() separates one start
 * from the next while the file stays where it is. The clock and the device's answers are set by
 * the tests, so identifiers and folders can be predicted exactly.
 */
#include "Classes/Settings.h"
#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "settings/Defaults.h"
#include "support/Sandbox.h"

#include <QFileInfo>

#include <sys/stat.h>

using settings::ConfFile;
using namespace testing;

namespace {

struct Settings : Sandbox
{
    VariaveisGlobais &global = varGlobal();

    // Replaces the whole file, so a test names only the keys it needs. The ASSERT requires a void
    // function, and a failed write leaves this helper but not the test that called it.
    static void writeConf(const QByteArray &keys)
    {
        ASSERT_TRUE(platform::writeFile(ConfFile::path(), "<data><service>" + keys + "</service></data>"));
    }

    static QByteArray confBytes() { return platform::readFile(ConfFile::path()).value(); }

    // Goes from the root to its first child and lists that element's children in file order, a
    // repeated name once for each occurrence. If a level is absent the list is empty, since the
    // first child of a null node is null.
    static QStringList storedKeys()
    {
        QDomDocument document;
        document.setContent(confBytes());
        QStringList keys;
        for (auto key = document.documentElement().firstChild().firstChild(); !key.isNull();
             key = key.nextSibling())
            keys << key.nodeName();
        return keys;
    }
};

TEST_F(Settings, FirstStartWritesTheTemplateAndTheSecondLoadsIt)
{
    conf::load();
    EXPECT_TRUE(confBytes().startsWith(R"(<?xml version="1.0" encoding="UTF-8"?><data>)"));
    EXPECT_EQ(storedKeys().size(), 26);
    EXPECT_EQ(global.MAC(), "02:00:00:AB:CD:EF");
    EXPECT_TRUE(global.WEBService().endsWith("/service1.asmx?wsdl"));
    EXPECT_EQ(global.comOrcamentos(), 0);
    EXPECT_EQ(global.ClienteTipoFiltro(), 23);

    // The look-up reads the file as well: after it the address ends in webservice1.asmx, where
    // conf::load() alone had left service1.asmx.
    EXPECT_EQ(Traduz("trad.Fechar"), "Fechar");
    EXPECT_TRUE(global.WEBService().endsWith("/webservice1.asmx?wsdl"));
    EXPECT_FALSE(global.ImagensDrop());

    restartProcess();
    conf::load();
    // The template stops short of the newest keys, so the second start appends three behind the
    // 26. The last step but one in the next test counts the same three.
    EXPECT_THAT(storedKeys().mid(26),
                ElementsAre("tabelaPrecosArt", "podeCriarEncCliInativo", "podeCriarEncComDecimais"));
    EXPECT_EQ(global.comOrcamentos(), 1);
    EXPECT_EQ(global.comMarcacoes(), 0);
    EXPECT_EQ(global.EncomendasDetalhes(), 1);
    EXPECT_EQ(global.ClienteTipoFiltro(), 0);
    EXPECT_FALSE(global.OrdemCodigo());
}

// Each round writes the keys of the rounds before it as empty elements, so the row's own key is
// the first one missing. With nothing present 20 keys are appended; once versao is there,
// unidadeMedida is missing and 17 are. The rows must therefore stay in this order, and a new
// upgrade step needs a row of its own and higher counts in the rows above it.
TEST_F(Settings, FirstMissingKeySelectsTheUpgradeStep)
{
    const std::pair<QByteArray, int> steps[] = {
        {"versao", 20},
        {"unidadeMedida", 17},
        {"podeCriarClientes", 16},
        {"podeReceberEncomendas", 13},
        {"tabelaPrecos", 11},
        {"comOrcamentos", 10},
        {"ordemArtigos", 8},
        {"comStoks", 5},
        {"tabelaPrecosArt", 3},
        {"podeCriarEncComDecimais", 2},
    };
    QByteArray present;
    for (const auto &[missing, appended] : steps) {
        writeConf(present);
        const auto before = storedKeys().size();
        conf::load();
        EXPECT_EQ(storedKeys().size() - before, appended) << missing.data();
        present += "<" + missing + "/>";
    }

    // With every key of the table present nothing is appended, and the file must stay the same
    // byte for byte.
    writeConf(present);
    const QByteArray upToDate = confBytes();
    conf::load();
    EXPECT_EQ(confBytes(), upToDate);
}

// Here Traduz() comes before conf::load(), so the look-up itself creates the file, with seven keys
// only. The next start has to bring that short layout up to date.
TEST_F(Settings, LookUpWithoutAFileWritesTheOldestLayoutWhichTheNextStartUpgrades)
{
    platform::device().sharedFoldersWritable = true;
    EXPECT_EQ(Traduz("trad.Fechar"), "Close");
    EXPECT_THAT(storedKeys(),
                ElementsAre("lingua", "webservice", "nome", "proxNumEnc", "imagens", "email", "iva"));

    restartProcess();
    conf::load();
    Traduz("trad.Fechar");
    EXPECT_EQ(ConfFile::read()->text("versao"), "1.2.1");
    EXPECT_TRUE(global.OrdemCodigo());
    EXPECT_TRUE(global.catalogo());
    EXPECT_TRUE(global.ImagensDrop());
    EXPECT_EQ(global.comMarcacoes(), 1);
}

TEST_F(Settings, KeysAreReadAndSetOnTheirFirstElement)
{
    writeConf("<nome> Ana </nome><nome>other</nome><email/><iva>2.9</iva><comStoks>yes</comStoks>");
    const auto file = ConfFile::read();
    EXPECT_EQ(file->text("nome"), "Ana");
    // An empty element gives text that is not null, while a missing one gives null, so callers can
    // tell the two apart.
    EXPECT_FALSE(file->text("email").isNull());
    EXPECT_TRUE(file->text("imagens").isNull());
    // A fraction is cut off, not rounded: 2.9 gives 2. Text that is no number gives 0.
    EXPECT_EQ(file->number("iva"), 2);
    EXPECT_EQ(file->number("comStoks"), 0);

    // The markup characters survive the round trip, but the control character is dropped, as XML
    // 1.0 cannot hold it. Only the first nome changes, and a key not yet in the file is added at
    // the end.
    EXPECT_TRUE(ConfFile::update({{"nome", "Zé & <Cia>\x01"}, {"comMarcacoes", "1"}}));
    EXPECT_EQ(ConfFile::read()->text("nome"), "Zé & <Cia>");
    EXPECT_TRUE(confBytes().contains("<nome>other</nome>"));
    EXPECT_EQ(storedKeys().last(), "comMarcacoes");
}

TEST_F(Settings, DamagedFileIsKeptBesideANewOne)
{
    // Cut off midway, empty, without a service element, and over two mebibytes long. The storage
    // is shared by all rounds, so each kept file has to take the next free number instead of
    // overwriting the one before.
    const std::pair<QByteArray, QString> cases[] = {
        {"<data><service><nome>Ana", "conf.damaged.xml"},
        {"", "conf.damaged.2.xml"},
        {"<data/>", "conf.damaged.3.xml"},
        {"<data><service><nome>" + QByteArray(2 << 20, 'A') + "</nome></service></data>",
         "conf.damaged.4.xml"}};
    for (const auto &[content, keptAs] : cases) {
        restartProcess();
        ASSERT_TRUE(platform::writeFile(ConfFile::path(), content));
        conf::load();
        EXPECT_EQ(platform::readFile(platform::storagePath(keptAs)), content);
        EXPECT_EQ(storedKeys().size(), 26);
    }

    // Not a file at all, which would block the start for as long as nobody writes to it.
    restartProcess();
    // The path must be free first, because mkfifo fails where something already exists.
    QFile::remove(ConfFile::path());
    ASSERT_EQ(mkfifo(QFile::encodeName(ConfFile::path()).constData(), 0600), 0);
    conf::load();
    EXPECT_TRUE(QFileInfo::exists(platform::storagePath("conf.damaged.5.xml")));
    EXPECT_EQ(storedKeys().size(), 26);
}

TEST_F(Settings, DeviceIdentifierIsTheSecondInterfaceOrElseTheFirst)
{
    // The second address wins if it is usable. An empty one, one of zeros only, or
    // 02:00:00:00:00:00 is passed over in favour of the first.
    const std::pair<QStringList, QString> cases[] = {
        {{"A", "B", "C"}, "B"},
        {{"A", ""}, "A"},
        {{"A"}, "A"},
        {{"A", "00:00:00:00:00:00"}, "A"},
        {{"A", "02:00:00:00:00:00"}, "A"},
        {{"02:00:00:00:00:00", "02:00:00:AB:CD:EF"}, "02:00:00:AB:CD:EF"},
    };
    for (const auto &[addresses, identifier] : cases) {
        // The lambda holds its own copy of the list, so it does not depend on the loop variable
        // after the round ends.
        platform::device().hardwareAddresses = [list = addresses] { return list; };
        EXPECT_EQ(global.deviceIdentifier(), identifier);
    }
}

// Android gives applications no hardware address, or the same one on every phone.
TEST_F(Settings, DeviceWithoutAnAddressOfItsOwnMakesAnIdentifierOnceAndKeepsIt)
{
    const QStringList answers[] = {{},
                                   {"", ""},
                                   {"", "02:00:00:00:00:00"},
                                   {"00:00:00:00:00:00", "00-00-00-00-00-00"},
                                   {"02:00:00:00:00:00"}};
    for (const QStringList &addresses : answers) {
        restartProcess();
        QFile::remove(ConfFile::path());
        platform::device().hardwareAddresses = [list = addresses] { return list; };
        // The identifier is built from year, month, day of the week, hour, minute, second and
        // millisecond. 9 February 2014 was a Sunday, which counts as 0, hence 2014_2_0_8_5_3_7.
        now = QDateTime({2014, 2, 9}, {8, 5, 3, 7});
        conf::load();
        EXPECT_EQ(ConfFile::read()->text("proxNumEnc"), "2014_2_0_8_5_3_7");

        now = now.addDays(3);
        restartProcess();
        conf::load();
        EXPECT_EQ(global.deviceIdentifier(), "2014_2_0_8_5_3_7") << addresses.join(',').toStdString();
    }

    // A file that an earlier version wrote with the address that every phone gives.
    ASSERT_TRUE(ConfFile::update({{"proxNumEnc", "02:00:00:00:00:00"}}));
    restartProcess();
    conf::load();
    // The clock still stands three days on from the last round, at Wednesday the 12th, so the new
    // identifier has 3 for the day. A day later it would be 4, and the unchanged 3 shows that the
    // stored one is used.
    EXPECT_EQ(global.deviceIdentifier(), "2014_2_3_8_5_3_7");
    now = now.addDays(1);
    restartProcess();
    conf::load();
    EXPECT_EQ(global.deviceIdentifier(), "2014_2_3_8_5_3_7");
    EXPECT_EQ(ConfFile::read()->text("proxNumEnc"), "2014_2_3_8_5_3_7");
}

// The picture folder is chosen when the file is created, so the file is removed before each round;
// otherwise the first round's choice would remain.
TEST_F(Settings, NewInstallationKeepsItsPicturesInItsOwnStorageUnlessItMayWriteThePhotoCache)
{
    const std::tuple<QString, bool, QString> cases[] = {
        {"Android 14", false, "images/"},
        {"Android 10", true, settings::sampleAlbum},
        {"iPhone OS", false, "LOCAL"},
    };
    for (const auto &[system, mayWrite, imagens] : cases) {
        restartProcess();
        QFile::remove(ConfFile::path());
        platform::device().systemName = system;
        platform::device().sharedFoldersWritable = mayWrite;
        conf::load();
        EXPECT_EQ(ConfFile::read()->text("imagens"), imagens);
        Traduz("trad.Fechar");
        EXPECT_EQ(global.Imagens(), imagens);
    }
}

TEST_F(Settings, IosKeepsTheMomentOfTheFirstStartAsItsIdentifier)
{
    platform::device().systemName = "iPhone OS";
    now = QDateTime({2014, 2, 9}, {8, 5, 3, 7});
    conf::load();

    now = now.addDays(3);
    restartProcess();
    conf::load();
    EXPECT_EQ(global.deviceIdentifier(), "2014_2_0_8_5_3_7");
    EXPECT_EQ(global.Imagens(), "LOCAL");
}

TEST_F(Settings, LanguageIsReadOnceAndThenFollowsTheGlobalState)
{
    writeConf("<lingua>de_DE</lingua>");
    EXPECT_EQ(Traduz("trad.Fechar"), "Schließen");
    // The language was taken from the file at the first look-up, so rewriting the file has no
    // effect now. Only global.Lingua still changes it, and a language without texts falls back to
    // English.
    writeConf("<lingua>es_ES</lingua>");
    EXPECT_EQ(Traduz("trad.Fechar"), "Schließen");
    global.Lingua = "fr_FR";
    EXPECT_EQ(Traduz("trad.Fechar"), "Fermer");
    global.Lingua = "xx_XX";
    EXPECT_EQ(Traduz("trad.Fechar"), "Close");
}

// Two of the four assignments count. The second repeats the value already there, and the last
// comes after the context object has been destroyed, which ends the observation.
TEST_F(Settings, ObserversHearOnlyOfChangesAndOnlyWhileTheyLive)
{
    int changes = 0;
    auto context = std::make_unique<QObject>();
    global.Nome.observe(context.get(), [&] { ++changes; });
    global.Nome = "";
    global.Nome = "";
    global.Nome = "Ana";
    context.reset();
    global.Nome = "Rui";
    EXPECT_EQ(changes, 2);
}

} // namespace
