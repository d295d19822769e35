/*
 * Builds the table of remote operations, pairing each name and parameter list with the kind of its
 * answer, a function that runs it on the office and the answer that refuses it. Small factories
 * make the recurring shapes: plain and paged downloads, uploads with a verdict row, and commands
 * that answer a flag. The functions read arguments by position, so a parameter list and the
 * indices used with it have to change together. `operations` joins the three groups once, and
 * `findOperation` hands out pointers into that list.
 */
#include "backoffice/Operations.h"

#include "backoffice/Office.h"
#include "backoffice/Pictures.h"
#include "backoffice/Rows.h"

namespace backoffice {
namespace {

using formats::Table;
using formats::TableResult;
using Parameters = QList<Parameter>;
using Rows = QList<QVariantList>;

// Stands above `usual`, which copies it: the constants of one file are initialised from top to
// bottom.
const Parameter device{"deviceId"};
/// Most operations start with these two.
const Parameters usual = {device, {"spare"}};
const Parameter everything{"everything", Type::Flag};
const Parameter article{"articleCode"};
const Parameters orderDocuments = {{"orderXml"}, {"linesXml"}};

// Puts the usual parameters first, so a query's own ones start at index 2. The rows become the
// sole table of the answer, and the refusal stays the default `Answer`.
Operation query(const QString &name, const Parameters &own, std::function<Table(Office &, const Call &)> rows)
{
    return {name, usual + own, Type::Tables, [rows](Office &office, const Call &call) {
                return TableResult{{"Table", rows(office, call)}};
            }};
}

// The member pointer is followed at the time of the call, not here, so a download shows what
// uploads have put in the book since.
Operation download(const QString &name, Table Book::*table, const Parameters &own = {})
{
    return query(name, own, [table](Office &office, const Call &) { return office.book.*table; });
}

// `code` keeps the cursors of one device's tables apart, and has to be the one the device sends as
// `tableCode` when it acknowledges a page.
Operation pagedDownload(const QString &name, const QString &code, auto Book::*table)
{
    return query(name, {}, [code, table](Office &office, const Call &call) {
        return office.page(call.text(0), code, office.book.*table);
    });
}

/// The first row of an upload's answer is its verdict; the renumberings follow in the same columns.
struct Verdict
{
    QStringList columns;
    QVariantList accepted;
    QVariantList refused;

    TableResult answer(const Rows &rows) const { return {{"Table1", tableOf(columns, rows)}}; }
};

// The accepted row goes before whatever `enter` returns; the refusal is the same table with the
// refused row alone, built now. When `enter` throws `BadRequest`, neither is sent, as the server
// turns that into a fault.
Operation upload(const QString &name, const Parameters &documents, const Verdict &verdict,
                 std::function<Rows(Office &, const Call &)> enter)
{
    const auto perform = [verdict, enter](Office &office, const Call &call) {
        return verdict.answer(Rows{verdict.accepted} + enter(office, call));
    };
    return {name, usual + documents, Type::Tables, perform, verdict.answer({verdict.refused})};
}

// Takes the whole parameter list without adding the usual two, because `SincronizadoRecebido`
// begins with its flag.
Operation command(const QString &name, const Parameters &all,
                  std::function<bool(Office &, const Call &)> obey)
{
    return {name, all, Type::Flag, obey, false};
}

QList<Operation> downloads()
{
    return {
        pagedDownload("SincronizadoClientes", "CLI", &Book::clientes),
        pagedDownload("SincronizadoDocumentos", "DOC", &Book::documentos),
        pagedDownload("SincronizadoDocumentosLinha", "DLI", &Book::documentosLinha),
        download("SincronizadoMoradas", &Book::moradas),
        download("SincronizadoArtigos", &Book::artigos),
        download("SincronizadoFamilias", &Book::familias),
        download("SincronizadoCores", &Book::cores),
        download("SincronizadoTamanhos", &Book::tamanhos),
        download("SincronizadoCatalogos", &Book::catalogos),
        download("SincronizadoPaises", &Book::paises),
        download("SincronizadoCondPag", &Book::condPag),
        download("SincronizadoCondEntrega", &Book::condEntrega),
        download("SincronizadoZonas", &Book::zonas),
        download("SincronizadoTiposClientes", &Book::tipos),
        download("SincronizadoCentros", &Book::centros),
        download("SincronizadoAssuntos", &Book::assuntos),
        download("SincronizadaTabelaIVA", &Book::taxasIVA),
        download("SincronizadoPendentes", &Book::pendentes, {everything}),
        download("SincronizadoMarcacoes", &Book::marcacoes, {everything}),
        // Devices work the products sold out from the document lines.
        {"SincronizadoProdutosVendidos", usual, Type::Tables,
         [](Office &, const Call &) { return Answer{}; }},
        {"SincronizadoEncomendas",
         {device, {"state"}},
         Type::Tables,
         [](Office &office, const Call &) { return office.waitingOrder(); }},
        command("SincronizadoRecebido", {{"received", Type::Flag}, device, {"tableCode"}, {"extra"}},
                [](Office &office, const Call &call) {
                    // Only a true flag moves the office on; after a false one the device gets the
                    // same page or order again. The answer is true in both cases.
                    if (call.arguments[0].toBool())
                        office.acknowledge(call.text(1), call.text(2), call.text(3));
                    return true;
                }),
    };
}

QList<Operation> uploads()
{
    return {
        upload("AdicionaClientes", {{"clientsXml"}},
               {{"CodigoAnt", "CodigoNovo"}, {"True", ""}, {"False", ""}},
               [](Office &office, const Call &call) { return office.addClients(call.text(2)); }),
        upload("AdicionaMoradas", {{"addressesXml"}},
               {{"ChaveAnt", "ChaveNova", "Numero"}, {"True", "", 0}, {"False", "", 0}},
               [](Office &office, const Call &call) { return office.addAddresses(call.text(2)); }),
        upload("AdicionaEncomendas", orderDocuments, {{"NumEncomenda", "NumServidor"}, {0, 0}, {-1, 0}},
               [](Office &office, const Call &call) { return office.addOrder(call.text(2), call.text(3)); }),
        upload("AdicionaMarcacoes", {{"appointmentsXml"}}, {{"IDAnt", "IDNovo"}, {"True", ""}, {"False", ""}},
               [](Office &office, const Call &call) {
                   // No renumbering comes back for appointments, so the answer is the accepted row
                   // alone.
                   office.addAppointments(call.text(2));
                   return Rows{};
               }),
    };
}

QList<Operation> services()
{
    return {
        {"VerificaLogin",
         {device, {"nameAndVersion"}, {"email"}, {"imagesFolder"}},
         Type::Text,
         [](Office &office, const Call &call) { return office.logIn(call.text(0)); },
         QString("0")},
        query("SincronizaImagens", {article},
              [](Office &office, const Call &call) { return picturesOf(office.book, call.text(2)); }),
        query("SincronizadoStockArtigoLista", {article},
              [](Office &office, const Call &call) { return stockBySize(office.book, call.text(2)); }),
        query("SincronizadoStockArtigoCorLotes", {article, {"colour"}},
              [](Office &office, const Call &call) {
                  return stockByLot(office.book, call.text(2), call.text(3));
              }),
        command("EnviarEmailEncomenda", usual + Parameters{{"recipient"}} + orderDocuments,
                [](Office &office, const Call &call) {
                    return office.sendEmail(call.text(2), call.text(3), call.text(4));
                }),
        command("EnviarBaseDados", usual + Parameters{{"file", Type::Bytes}},
                [](Office &office, const Call &call) {
                    // Replaces the former file whole. Index 2 is the first argument after the
                    // usual two.
                    office.database = call.arguments[2].toByteArray();
                    return true;
                }),
        query("ReceberBaseDados", {},
              [](Office &office, const Call &) {
                  // Until a file has been sent, the table has its column but no row, which is not
                  // the same as a row with an empty cell.
                  return Table({"BaseDados"}, office.database.isEmpty() ? Rows{} : Rows{{office.database}});
              }),
    };
}

} // namespace

const QList<Operation> &operations()
{
    // Built at the first call and not changed afterwards, so pointers into it stay valid while the
    // program runs.
    static const QList<Operation> all = services() + downloads() + uploads();
    return all;
}

const Operation *findOperation(const QString &name)
{
    // Compares exactly, case included; of two equal names the earlier one in the list would win.
    const auto found = std::ranges::find(operations(), name, &Operation::name);
    return found == operations().end() ? nullptr : &*found;
}

} // namespace backoffice
