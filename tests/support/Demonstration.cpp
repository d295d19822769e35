/*
 * Prepares the state a test starts from: the settings file of a representative, a store filled
 * from a demonstration book, and pictures in the images folder. Settings are saved first and then
 * loaded into the program. Tables go in within one transaction, the two document tables page by
 * page. Pictures are drawn in parallel but stored one article after another on the calling thread.
 */
#include "support/Demonstration.h"

#include "Classes/Settings.h"
#include "Classes/VariaveisGlobais.h"
#include "backoffice/Pictures.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"
#include "dao/AssuntoDAO.h"
#include "dao/CatalogoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/CorDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "dao/FamiliaDAO.h"
#include "dao/LookupDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/TamanhoDAO.h"
#include "dao/TaxasIVADAO.h"
#include "dao/Transaction.h"
#include "platform/Device.h"
#include "settings/Defaults.h"
#include "settings/DeviceIdentifier.h"

#include <future>

namespace {

// Hands the table to `load` in steps of `pageSize` and ignores the number it returns. An empty
// table leads to no call.
void loadPages(const backoffice::LongTable &table, qsizetype (*load)(const formats::Table &))
{
    for (qsizetype first = 0; first < table.size(); first += backoffice::pageSize)
        load(table.page(first));
}

// The threads share `book` by reference, so it must outlive them. It does even if storing throws:
// the destructor of a future from `std::async` waits for its thread before this function is left.
void drawAndStore(const backoffice::Book &book, const QStringList &artigos, int most)
{
    std::vector<std::future<formats::Table>> answers;
    // `std::async` copies the article and the limit into each task; only the book, wrapped in
    // `std::cref`, is shared.
    for (const QString &artigo : artigos)
        answers.push_back(
            std::async(std::launch::async, backoffice::picturesOf, std::cref(book), artigo, most));
    catalogue::createImagesFolder();
    // Answers are taken in the order of `artigos`, whichever is ready first. `get` rethrows here
    // what a drawing thread threw.
    for (auto &answer : answers)
        catalogue::storePicturesNow(answer.get());
}

} // namespace

void setUpRepresentative(const QString &serviceAddress)
{
    settings::ConfFile file = settings::templateFile(settings::newDeviceIdentifier());
    settings::upgrade(file);
    // These values are set after the upgrade, so they replace whatever it put under the same keys.
    file.set("lingua", "en_US");
    file.set("webservice", serviceAddress);
    file.set("nome", "Rui Brandão");
    file.set("email", "rui@vendas.example");
    file.set("imagens", platform::device().userDirectory + "/OlvamoImages/");
    file.set("unidadeMedida", "Un");
    for (const char *key : {"iva", "podeAlterarPreco", "podeDefinirDesc", "tabelaPrecos", "podeCriarClientes",
                            "podeAlterarClientes", "podeAlterarCondicoes", "podeReceberEncomendas",
                            "podeReceberModelos", "comOrcamentos", "comMarcacoes", "comStoks", "comVolumes",
                            "tabelaPrecosArt", "podeCriarEncCliInativo", "podeCriarEncComDecimais"})
        file.set(key, "1");
    if (!file.save())
        throw std::runtime_error("The settings could not be written");

    // The address held in memory is emptied before loading, so none from an earlier set-up is
    // still there when `load` runs.
    varGlobal().WEBService = QString();
    conf::load();
}

void loadBook(const backoffice::Book &book)
{
    using namespace dao;
    // All tables share this transaction. An exception from any of them leaves before `commit` is
    // reached.
    Transaction transaction;
    ClienteDAO::populateDatabase(book.clientes);
    MoradaDAO::populateDatabase(book.moradas);
    ZonaDAO::populateDatabase(book.zonas);
    PaisDAO::populateDatabase(book.paises);
    TipoDAO::populateDatabase(book.tipos);
    CentroDAO::populateDatabase(book.centros);
    CondPadDAO::populateDatabase(book.condPag);
    CondEntreDAO::populateDatabase(book.condEntrega);
    ArtigoDAO::populateDatabase(book.artigos);
    FamiliaDAO::populateDatabase(book.familias);
    CatalogoDAO::populateDatabase(book.catalogos);
    CorDAO::populateDatabase(book.cores);
    TamanhoDAO::populateDatabase(book.tamanhos);
    TaxasIVADAO::populateDatabase(book.taxasIVA);
    ContaCorrenteDAO::replaceAll(book.pendentes);
    MarcacaoDAO::populateDatabase(book.marcacoes);
    AssuntoDAO::populateDatabase(book.assuntos);
    loadPages(book.documentos, DocumentoDAO::populateDatabase);
    loadPages(book.documentosLinha, DocumentoLinhaDAO::populateDatabase);
    transaction.commit();
}

void writePictures(const QStringList &artigos)
{
    drawAndStore(backoffice::demonstrationBook(), artigos, backoffice::picturesInAnAnswer);
}

void writeMainPictures()
{
    const backoffice::Book book = backoffice::demonstrationBook();
    // The limit of 1 leaves one picture for each article that has a design. The book is kept in a
    // variable because it supplies both the keys and the drawings.
    drawAndStore(book, book.designs.keys(), 1);
}
