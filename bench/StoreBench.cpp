/*
 * Measures the data access classes without any screens. Searches and page loads are set against a
 * floor, the same rows read or inserted through BareDatabase, while the reads for one client and
 * the chart totals have fixed time limits. Searches, client reads and charts share the large store
 * and only read it; the loads work on the empty store, which is made anew between runs. Finding
 * the client, cutting the pages and copying the rows are done before the measurement starts.
 */
#include "BareDatabase.h"
#include "Figures.h"
#include "Stores.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/VisitaDAO.h"
#include "platform/Device.h"

using namespace bench;
using namespace dao;
using namespace std::chrono_literals;
using benchmark::State;

namespace {

constexpr double timesTheFloor = 2;
constexpr auto clientLimit = 20ms;

/// Times the search until its list is there. Letting go of the list is left out, as the floor keeps no rows.
template <typename Search>
void measureSearch(State &state, Search search, const std::string &bareQuery)
{
    useLargeStore();
    BareDatabase bare;
    auto found = search();
    // The first search is untimed and only checks that both sides find the same number of rows;
    // otherwise the two times could not be compared.
    if (size_t(found.size()) != bare.read(bareQuery))
        return state.SkipWithError("the floor reads other rows");
    withinFloor(state, timesTheFloor, {[&] { found = search(); }, [&] { found = {}; }},
                {[&] { bare.read(bareQuery); }});
}

// In SQL a comparison with NULL is never true, so the bare query asks for a missing situacao
// separately. Without that, clients that have none would drop out of the floor and the row counts
// could differ.
void clientSearch(State &state)
{
    measureSearch(
        state, [] { return ClienteDAO::getAllClientes(); }, R"(
        SELECT *,
            (SELECT count(*) FROM Encomendas WHERE cliente = c.codigo),
            (SELECT count(*) FROM ContasCorrentes WHERE codCliente = c.codigo AND situacao = 1),
            (SELECT max(data) FROM Documentos WHERE codCliente = c.codigo AND tipo = 'FT'),
            (SELECT max(total) FROM Documentos WHERE codCliente = c.codigo AND data =
                (SELECT max(data) FROM Documentos WHERE codCliente = c.codigo AND tipo = 'FT'))
        FROM clientes c
        WHERE situacao < 3 OR situacao IS NULL
        ORDER BY nome)");
}
BENCHMARK(clientSearch)->Apply(runs<15>);

/// The search for codes, which is the one that a keystroke runs.
void articleSearch(State &state)
{
    measureSearch(
        state, [] { return ArtigoDAO::getBlocoCodigosArtigos(); }, R"(
        SELECT codigo FROM Artigos
        WHERE situacao = 0
        ORDER BY descricao, codigo)");
}
BENCHMARK(articleSearch)->Apply(runs<15>);

/// Loads up to 20,000 rows into an empty store, a page and a transaction at a time as a download does.
void measureLoad(State &state, const std::string &table, const backoffice::LongTable &source,
                 qsizetype (*load)(const formats::Table &))
{
    // Cut beforehand, so that slicing the source counts in neither figure.
    std::vector<formats::Table> pages;
    for (qsizetype first = 0; first < std::min<qsizetype>(source.size(), 20'000);
         first += backoffice::pageSize)
        pages.push_back(source.page(first));
    const auto loadPages = [&] { std::ranges::for_each(pages, load); };

    useEmptyStore();
    loadPages();
    // Copied from the table after a real load, so the floor inserts the values that the load
    // stores, whatever it makes of the source.
    const std::vector<BareDatabase::Row> rows = BareDatabase().copy("SELECT * FROM " + table);
    const auto insertPages = [&] {
        // Made anew in each run, as useEmptyStore deletes the database between runs.
        BareDatabase bare;
        size_t first = 0;
        for (const formats::Table &page : pages) {
            // Each slice starts where the last one ended: pages of 1000, 1000 and 400 rows take
            // the rows from 0, 1000 and 2000. The table must hold a row for each row of the pages,
            // as a slice may not reach past the end.
            bare.insert(table, std::span(rows).subspan(first, page.size()));
            first += page.size();
        }
    };
    withinFloor(state, timesTheFloor, {loadPages, useEmptyStore}, {insertPages, useEmptyStore});
}

void loadClients(State &state)
{
    measureLoad(state, "clientes", largeBook().clientes, ClienteDAO::populateDatabase);
}
BENCHMARK(loadClients)->Apply(runs<7>);

void loadArticles(State &state)
{
    measureLoad(state, "Artigos", largeBook().artigos, ArtigoDAO::populateDatabase);
}
BENCHMARK(loadArticles)->Apply(runs<7>);

void loadDocuments(State &state)
{
    measureLoad(state, "Documentos", largeBook().documentos, DocumentoDAO::populateDatabase);
}
BENCHMARK(loadDocuments)->Apply(runs<7>);

void loadDocumentLines(State &state)
{
    measureLoad(state, "DocumentosLinha", largeBook().documentosLinha, DocumentoLinhaDAO::populateDatabase);
}
BENCHMARK(loadDocumentLines)->Apply(runs<7>);

// Looks the client up before timing, so the grouping query behind busiestClient does not count
// against the limit.
void measureForBusiestClient(State &state, const std::function<void(const QString &)> &read)
{
    useLargeStore();
    const QString client = busiestClient();
    withinLimit(state, clientLimit, {[&] { read(client); }});
}

void clientCounts(State &state)
{
    // The eight counts together have to keep within clientLimit; their results are dropped.
    measureForBusiestClient(state, [](const QString &client) {
        EncomendaDAO::getCountEncomendasCliente(client);
        EncomendaDAO::getCountOrcamentosCliente(client);
        ContaCorrenteDAO::getCountPendentesCliente(client);
        DocumentoDAO::getCountDocumentosCliente(client);
        DocumentoLinhaDAO::getCountPrdVendidosCliente(client, !DocumentoLinhaDAO::everyLine);
        MoradaDAO::getCountMoradasCliente(client);
        MarcacaoDAO::getCountMarcacoesAbertasCliente(client);
        VisitaDAO::getCountVisitasCliente(client);
    });
}
BENCHMARK(clientCounts)->Apply(runs<15>);

void clientDocuments(State &state)
{
    measureForBusiestClient(state, [](const QString &client) {
        DocumentoDAO::getAllRegistosDocumentos(client, {.to = platform::today()});
    });
}
BENCHMARK(clientDocuments)->Apply(runs<15>);

void clientProductsSold(State &state, bool top10)
{
    measureForBusiestClient(state, [&](const QString &client) {
        DocumentoLinhaDAO::getAllLinhasCliente(client, DocumentoLinhaDAO::everyLine,
                                               {.to = platform::today()}, top10);
    });
}
// The name in the middle only labels the result; the last argument is the top10 that the query
// receives.
BENCHMARK_CAPTURE(clientProductsSold, everyLine, false)->Apply(runs<15>);
BENCHMARK_CAPTURE(clientProductsSold, top10, true)->Apply(runs<15>);

void chartTotals(State &state, Origem origem)
{
    useLargeStore();
    const int thisYear = platform::today().year();
    const auto sixYears = [&] {
        // Both ends are included: in 2024 this reads 2019 to 2024, six years.
        for (int year = thisYear - 5; year <= thisYear; ++year)
            DocumentoDAO::getValoresAnoCliente("", year, origem);
    };
    withinLimit(state, 100ms, {sixYears});
}
BENCHMARK_CAPTURE(chartTotals, documents, Origem::Documentos)->Apply(runs<15>);
BENCHMARK_CAPTURE(chartTotals, orders, Origem::Encomendas)->Apply(runs<15>);

} // namespace
