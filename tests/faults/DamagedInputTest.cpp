#include "faults/Damage.h"
#include "faults/FaultTest.h"

#include "Classes/Settings.h"
#include "backoffice/Rows.h"
#include "backoffice/wire/Description.h"
#include "backoffice/wire/Envelopes.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/CorDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "dao/FamiliaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/TaxasIVADAO.h"
#include "dao/Transaction.h"
#include "platform/Files.h"
#include "services/soap/Description.h"
#include "services/webservice1/WebService1.h"
#include "settings/ConfFile.h"

#include <QBuffer>

using namespace dao;

namespace {

// These show the most under the sanitizer preset.
class DamagedInput : public FaultTest
{
protected:
    /// Gives each damaged copy to the reader, which may take it or throw.
    static void feed(const QByteArray &xml, int rounds, const std::function<void(QIODevice &)> &read)
    {
        int taken = 0;
        QByteArrayList copies = damagedCopies(xml, rounds);
        for (QByteArray &copy : copies) {
            QBuffer buffer(&copy);
            buffer.open(QIODevice::ReadOnly);
            const bool isTaken = !soap::attempt([&] { read(buffer); });
            const bool isCutShort = xml.trimmed().chopped(1).startsWith(copy);
            EXPECT_FALSE(isTaken && (isCutShort || copy.contains("<!ENTITY"))) << copy.toStdString();
            taken += isTaken;
        }
        EXPECT_THAT(taken, AllOf(Gt(0), Lt(copies.size())));
    }
};

TEST_F(DamagedInput, DownloadIsStoredOrRefusedAndSparesUnsentRecords)
{
    const Book &book = server.office.book;
    const std::pair<LongTable, qsizetype (*)(const Table &)> loads[] = {
        {book.clientes, ClienteDAO::populateDatabase},
        {book.moradas, MoradaDAO::populateDatabase},
        {book.artigos, ArtigoDAO::populateDatabase},
        {book.cores, CorDAO::populateDatabase},
        {book.familias, FamiliaDAO::populateDatabase},
        {book.taxasIVA, TaxasIVADAO::populateDatabase},
        {book.marcacoes, MarcacaoDAO::populateDatabase},
        {book.pendentes, ContaCorrenteDAO::replaceAll},
        {book.documentos, DocumentoDAO::populateDatabase},
        {book.documentosLinha, DocumentoLinhaDAO::populateDatabase}};

    Transaction transaction; // Spares the disk a commit for each.
    for (const auto &[rows, load] : loads) {
        feed(answerEnvelope("Op", TableResult{{"Table", rows.page(0, 2)}}), 20, [load](QIODevice &xml) {
            load(services::tableOf(soap::readAnswer(xml).value_or(soap::Answer()).tables));
        });
    }
    transaction.commit();

    expectNothingLost();
    EXPECT_NO_THROW((ClienteDAO::getAllClientes(), ArtigoDAO::getAllArtigos(), MoradaDAO::getAllMoradas(""),
                     MarcacaoDAO::getAllMarcacoesAbertas({}, "")));
}

TEST_F(DamagedInput, AnswerToAnUploadOrAReceivedOrderEndsTheProcedureAndLosesNoRecord)
{
    const auto verdict = [](const QStringList &columns, const QList<QVariantList> &rows) {
        return TableResult{{"Table1", tableOf(columns, rows)}};
    };
    const std::pair<QString, TableResult> answers[] = {
        {"AdicionaClientes", verdict({"CodigoAnt", "CodigoNovo"}, {{"True", ""}, {"-9999", "90001"}})},
        {"AdicionaMoradas",
         verdict({"ChaveAnt", "ChaveNova", "Numero"}, {{"True", "", 0}, {"7-9999", "190001", 1}})},
        {"AdicionaEncomendas", verdict({"NumEncomenda", "NumServidor"}, {{0, 0}, {1, 70001}})},
        {"SincronizadoEncomendas", server.office.waitingOrder()}};

    for (const auto &[operation, tables] : answers) {
        for (const QByteArray &copy : damagedCopies(answerEnvelope(operation, tables), 1)) {
            SCOPED_TRACE(copy.left(3000).toStdString());
            server.once(operation, Raw{.body = copy});
            run(uploads.contains(operation) ? Mode::General : Mode::Orders);
            expectRecordsStored();
            startOver();
        }
    }
}

TEST_F(DamagedInput, DescriptionIsRefusedOrGivesRequests)
{
    feed(serviceDescription("http://127.0.0.1/service"), 10, [](QIODevice &xml) {
        for (const soap::Operation &operation : soap::Description::read(xml, {}).operations)
            soap::attempt([&] { soap::writeRequest(operation, {"text", true, QByteArray("bytes")}); });
    });
}

TEST_F(DamagedInput, SettingsFileIsUsedOrSetAsideAndCanBeSavedAgain)
{
    const QString path = settings::ConfFile::path();
    for (const QByteArray &copy : damagedCopies(platform::readFile(path).value(), 30)) {
        SCOPED_TRACE(copy.left(3000).toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(copy) == copy.size() && file.flush());
        restartProcess();

        conf::load();
        EXPECT_NE(Traduz("trad.Cancelar"), "trad.Cancelar");

        EXPECT_TRUE(settings::ConfFile::update({{"nome", "Ana"}}));
        const auto saved = settings::ConfFile::read();
        EXPECT_TRUE(saved && saved->text("nome") == "Ana");
    }
}

} // namespace
