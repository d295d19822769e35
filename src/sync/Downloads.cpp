#include "sync/Downloads.h"

#include "Classes/Traducoes.h"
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
#include "dao/UnderWay.h"
#include "sync/Acceptances.h"

namespace synchronisation {

using namespace dao;
using services::WebService1;

namespace {

/// A page of exactly this many rows means that more may follow.
constexpr qsizetype pageSize = 500;

struct Download
{
    services::TablesCall (WebService1::*request)(const QString &device);
    qsizetype (*store)(const formats::Table &rows); ///< Gives the number of rows stored.
    const char *code = nullptr;                     ///< To acknowledge it with, if any.
    /// Of its report line, if any, and of its count while its pages come: a key, or a text for every
    /// language.
    const char *label = nullptr;
    const char *separator = ":";
    /// The table holds only what the last answer sent, so an answer without a value empties it.
    bool replaces = false;
    std::optional<Uploaded> uploaded = {}; ///< For records that the device sends too.
};

/// The back office neither receives nor sends an appointment's type: the device's stays.
qsizetype storeMarcacoes(const formats::Table &rows)
{
    Transaction transaction;
    const QHash<int, int> tipos = MarcacaoDAO::getTipos();
    const qsizetype stored = MarcacaoDAO::populateDatabase(rows);
    MarcacaoDAO::restoreTipos(tipos);
    transaction.commit();
    return stored;
}

constexpr Download clientes{&WebService1::SincronizadoClientes,
                            ClienteDAO::populateDatabase,
                            "CLI",
                            "trad.ClientesSincronizados",
                            ":",
                            false,
                            Uploaded::Clientes};
constexpr Download artigos{&WebService1::SincronizadoArtigos, ArtigoDAO::populateDatabase, "ART",
                           "trad.Artigos"};
constexpr Download cores{&WebService1::SincronizadoCores, CorDAO::populateDatabase, "COR", "trad.Cores"};
constexpr Download tamanhos{&WebService1::SincronizadoTamanhos, TamanhoDAO::populateDatabase, "TAM",
                            "trad.Tamanhos"};
constexpr Download familias{&WebService1::SincronizadoFamilias, FamiliaDAO::populateDatabase, "FAM",
                            "trad.Familias"};
constexpr Download documentosLinha{&WebService1::SincronizadoDocumentosLinha,
                                   DocumentoLinhaDAO::populateDatabase, "DLI", "trad.LinhasDocumentos"};
constexpr Download documentos{&WebService1::SincronizadoDocumentos, DocumentoDAO::populateDatabase, "DOC",
                              "trad.Documentos", ": "};

constexpr Download articleData[] = {artigos, cores, tamanhos, familias};

constexpr Download generalData[] = {
    artigos,
    {&WebService1::SincronizadoPaises, PaisDAO::populateDatabase, "PAI", "trad.Paises"},
    {&WebService1::SincronizadoCondPag, CondPadDAO::populateDatabase, "CPA", "trad.CondPagamento"},
    {&WebService1::SincronizadoCondEntrega, CondEntreDAO::populateDatabase, "CEN", "trad.CondEntrega"},
    cores,
    tamanhos,
    familias,
    {&WebService1::SincronizadaTabelaIVA, TaxasIVADAO::populateDatabase},
    {&WebService1::SincronizadoMarcacoes, storeMarcacoes, "MAR", "trad.Marcacoes", ":", false,
     Uploaded::Marcacoes},
    {&WebService1::SincronizadoAssuntos, AssuntoDAO::populateDatabase, "ASS", "trad.Assuntos"},
    {&WebService1::SincronizadoMoradas, MoradaDAO::populateDatabase, "MOR", "trad.Moradas", ":", false,
     Uploaded::Moradas},
    {&WebService1::SincronizadoTiposClientes, TipoDAO::populateDatabase, "TAB", "trad.Tipos"},
    {&WebService1::SincronizadoPendentes, ContaCorrenteDAO::replaceAll, "CCR", "trad.ContasCorrentes", ":",
     true},
    {&WebService1::SincronizadoZonas, ZonaDAO::populateDatabase, "ZON", "trad.Zonas", " :"},
    {&WebService1::SincronizadoCatalogos, CatalogoDAO::populateDatabase, nullptr, "trad.Catalogos", " :"},
    {&WebService1::SincronizadoCentros, CentroDAO::populateDatabase, nullptr, "Centros", " :"},
};

QString lineOf(const Download &download, qsizetype rows)
{
    return Traduz(download.label) + download.separator + QString::number(rows);
}

/// Of an answer that had a value.
struct Page
{
    qsizetype received; ///< Which tells whether more may follow.
    qsizetype stored;   ///< Which the report counts: a row without its key is not stored.
};
/// Nothing for an answer without a value.
using Stored = std::optional<Page>;

void fetch(Procedure &procedure, const Download &download, const std::function<void(Stored)> &onStored)
{
    const acceptances::Moment asked = acceptances::now();
    const auto call = std::invoke(download.request, procedure.service(), procedure.device());
    procedure.await(call, [&procedure, &download, onStored, asked](const Tables &result) {
        // Every answer passes through the worker, even one that stores nothing, so that what follows the
        // answers runs in the order in which they came.
        const auto store = [self = procedure.shared_from_this(), &download, onStored, asked, result] {
            if (!result) {
                return self->store([&download] { return download.replaces ? download.store({}) : 0; },
                                   [onStored](qsizetype) { onStored({}); });
            }
            const formats::Table rows = services::tableOf(result);
            // The rows of records accepted meanwhile are left out, yet count as the ones that came.
            const formats::Table fresh =
                download.uploaded ? acceptances::withoutAcceptedSince(asked, *download.uploaded, rows) : rows;
            self->store(
                [&download, fresh] { return download.store(fresh); },
                [onStored, received = rows.size(), left = rows.size() - fresh.size()](qsizetype stored) {
                    onStored(Page{received, left + stored});
                });
        };
        if (download.uploaded != Uploaded::Clientes)
            return store();
        // Stored while the answer to a client upload is awaited, the back office's copy of a new client would
        // show beside the device's own until that answer gives the device's the same code.
        dao::whenNoneUnderWay(dao::Uploading::Cliente,
                              [self = procedure.shared_from_this(), store] { self->attempt(store); });
    });
}

void fetchWhole(Procedure &procedure, const Download &download)
{
    fetch(procedure, download, [&](Stored page) {
        if (download.label)
            procedure.report(lineOf(download, page ? page->stored : 0));
        if (page && download.code)
            procedure.acknowledge(download.code);
    });
}

/// `answered` is false when the last answer had no value.
using PagesDone = std::function<void(qsizetype total, bool answered)>;

/// A request names no page: the acknowledgement of one is what moves the back office on to the next.
void fetchPages(Procedure &procedure, const Download &download, const PagesDone &onDone, qsizetype before = 0)
{
    fetch(procedure, download, [&procedure, &download, onDone, before](Stored page) {
        // A newer procedure may be paging by now, and a second acknowledgement would make it miss a page.
        if (procedure.isAbandoned())
            return;
        const qsizetype total = before + (page ? page->stored : 0);
        Procedure::Step nextPage;
        if (page && page->received == pageSize) {
            procedure.progress(download.label, lineOf(download, total));
            nextPage = [&procedure, &download, onDone, total] {
                fetchPages(procedure, download, onDone, total);
            };
        } else
            onDone(total, page.has_value());
        if (page)
            procedure.acknowledge(download.code, "", nextPage);
    });
}

} // namespace

void downloadGeneralData(Procedure &procedure)
{
    fetchPages(procedure, clientes, [&procedure](qsizetype total, bool) {
        procedure.report(lineOf(clientes, total));
        for (const Download &download : generalData)
            fetchWhole(procedure, download);
    });
}

void downloadArticleData(Procedure &procedure)
{
    for (const Download &download : articleData)
        fetchWhole(procedure, download);
}

void downloadDocuments(Procedure &procedure)
{
    const auto finish = [&procedure](qsizetype total, bool) { procedure.finish(lineOf(documentos, total)); };
    fetchPages(procedure, documentosLinha, [&procedure, finish](qsizetype, bool answered) {
        if (answered)
            fetchPages(procedure, documentos, finish);
        else
            finish(0, false);
    });
}

} // namespace synchronisation
