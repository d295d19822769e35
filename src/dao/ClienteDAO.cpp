/*
 * Searches, edits and deletes the stored clients, and tells which of them the back office has yet
 * to accept. One filter builder serves both the full records and the bare codes, so the two lists
 * agree in content and order. A client made on the device gets a temporary negative code from
 * `proximoCodigo`, is stored by `create` with its `novo` flag set, and can be deleted with its
 * dependent records only while that flag stands and no upload of it is under way.
 */
#include "dao/ClienteDAO.h"

#include "dao/Renumbering.h"
#include "dao/StoreError.h"
#include "dao/Transaction.h"
#include "dao/UnderWay.h"
#include "dao/schema/Tables.h"
#include "dao/sql/TemporaryKeys.h"

#include <QSet>

namespace dao {
namespace {

// Counting upward from here makes each newer code of four digits the smallest in text order:
// "-9998" sorts before "-9999". That is why the smallest code in text order tells where to go on.
constexpr int firstTemporaryCode = -9999;

// The empty zone is left out on purpose of the callers: `matching` treats it as every zone by its
// own test, while `getListaFiltros` then looks for clients whose zone is the empty text.
bool isEveryZone(const QString &zona)
{
    return zona == "0" || zona == "-1";
}

std::vector<Table<Cliente>::Computed> counters()
{
    // Only invoices decide the date of the last movement, but its value is the greatest total
    // among all the client's documents of that date. Without an invoice the date is null, nothing
    // equals it, and the value is null too.
    const QString lastInvoice =
        "(SELECT max(data) FROM Documentos WHERE codCliente = clientes.codigo AND tipo = 'FT')";
    return {
        {"(SELECT count(*) FROM Encomendas WHERE cliente = clientes.codigo)", &Cliente::encomendas},
        {QString(
             "(SELECT count(*) FROM ContasCorrentes WHERE codCliente = clientes.codigo AND situacao = %1)")
             .arg(ContaCorrente::open),
         &Cliente::pendentes},
        {lastInvoice, &Cliente::UltMovData},
        {"(SELECT max(total) FROM Documentos WHERE codCliente = clientes.codigo AND data = " + lastInvoice
             + ')',
         &Cliente::UltMovValor},
    };
}

Sql matching(const ClienteFilter &filter)
{
    QStringList searched = {"codigo", "nome", "morada2", "morada3", "nomeComercial", "codPostal"};
    if (filter.modo == ClienteFilter::inSearch)
        searched << "campoFiltro";
    // The columns are searched joined, a null one as the empty text: a file that the back office made may
    // hold nulls, which would make the whole joined text null and hide the client from every search. Every
    // text contains the empty one, which is therefore asked without the join and without LIKE: joining the
    // columns of every client costs more than the rest of the search, and SQLite prepares a statement anew
    // whenever a value is bound to a LIKE, which would be most of the cost of reading one client in view.
    QStringList joined;
    for (const QString &column : searched)
        joined << "ifnull(" + column + ", '')";
    const Sql text = Sql("AND " + joined.join(" || ") + " LIKE ?", containing(filter.texto))
                         .onlyIf(!filter.texto.isEmpty());
    const bool byZone = !filter.zona.isEmpty() && !isEveryZone(filter.zona);
    // `filtro` counts in the mode `byValue` only. In the mode `inSearch` the same column is
    // searched for `texto` instead, together with the name and the code.
    const bool byValue =
        filter.modo == ClienteFilter::byValue && !filter.filtro.isEmpty() && filter.filtro != "-1";

    // A null status is tested apart because comparing null with a number is never true, which
    // would drop those clients from the list.
    return Sql("WHERE (situacao < ? OR situacao IS NULL)", Cliente::firstUnlisted) + text
           + Sql("AND zona = ?", filter.zona).onlyIf(byZone)
           + Sql("AND campoFiltro LIKE ?", containing(filter.filtro)).onlyIf(byValue)
           + Sql("AND codigo = ?", filter.codigo.value_or("")).onlyIf(filter.codigo.has_value())
           + Sql("ORDER BY nome, rowid");
}

} // namespace

QList<Cliente> ClienteDAO::getAllClientes(const ClienteFilter &filter)
{
    // The counters are subqueries on other tables, worked out for each client returned;
    // `getCodigosClientes` leaves them out.
    return tables::clientes.select(matching(filter), counters());
}

QStringList ClienteDAO::getCodigosClientes(const ClienteFilter &filter)
{
    return (Sql("SELECT codigo FROM clientes") + matching(filter)).toTexts();
}

QStringList ClienteDAO::getListaFiltros(const QString &zona)
{
    // Null and empty values become one entry, since DISTINCT applies after `ifnull`.
    return (Sql("SELECT DISTINCT ifnull(campoFiltro, '') FROM clientes")
            + Sql("WHERE zona = ?", zona).onlyIf(!isEveryZone(zona)))
        .toTexts();
}

std::optional<Cliente> ClienteDAO::getClienteByCodigo(const QString &codigo)
{
    return tables::clientes.find(codigo);
}

QString ClienteDAO::GetNomeCliente(const QString &codigo)
{
    return text(tables::clientes.value("nome", codigo));
}

bool ClienteDAO::existeCliente(const QString &codigo)
{
    return tables::clientes.contains(codigo);
}

QString ClienteDAO::GetMinCodigoCliente()
{
    return smallestTemporaryKey("clientes", "codigo");
}

QString ClienteDAO::proximoCodigo()
{
    // Codes that other tables still refer to count as taken, because `eliminar` leaves a client's
    // records behind. Otherwise a new client could inherit the orders or addresses of a deleted
    // one.
    return nextTemporaryKey(GetMinCodigoCliente(), firstTemporaryCode,
                            Sql("SELECT codigo FROM clientes UNION SELECT cliente FROM Encomendas "
                                "UNION SELECT cliente FROM Moradas UNION SELECT cliente FROM Visitas "
                                "UNION SELECT cliente FROM Marcacoes"));
}

void ClienteDAO::create(const Cliente &cliente)
{
    if (const auto stored = getClienteByCodigo(cliente.codigo)) {
        // Works on a copy because the flags may have to differ from what the editor held.
        Cliente saved = cliente;
        // Accepted while it was open in the editor: sent as new again, the back office would have it twice.
        if (!stored->novo && saved.novo) {
            // Example: the editor opened the client with `novo` set, and the upload was accepted
            // meanwhile, so the stored flag is now clear. Saving then marks a change to a known
            // client.
            saved.novo = false;
            saved.alterado = true;
        }
        return tables::clientes.update(saved);
    }

    Cliente created = cliente;
    // Both flags are set here, whatever the caller passed, so an inserted client always starts as
    // new and not as changed.
    created.novo = true;
    created.alterado = false;
    tables::clientes.insert(created);
    // A temporary code can be given out again once nothing refers to it, so a renumbering noted
    // for its earlier holder must not be applied to this client.
    forgetRenumbering(created.codigo);
}

void ClienteDAO::eliminar(const QString &codigo)
{
    tables::clientes.remove(codigo);
}

Dependentes ClienteDAO::getDependentes(const QString &codigo)
{
    // The table name is joined into the statement, as a name cannot be bound to a "?" mark; pass
    // only fixed names.
    const auto count = [&codigo](const QString &table) {
        return Sql("SELECT count(*) FROM " + table + " WHERE cliente = ?", codigo).toInt();
    };
    return {.moradas = count("Moradas"),
            .marcacoes = count("Marcacoes"),
            .visitas = count("Visitas"),
            .encomendas = count("Encomendas")};
}

void ClienteDAO::eliminarNovo(const QString &codigo)
{
    // The checks and the deletions share one transaction, so a throw on the way leaves every table
    // as it was.
    Transaction transaction;
    const auto stored = getClienteByCodigo(codigo);
    // A client on its way may be accepted at any moment, so it is refused like one already known,
    // although `novo` is still set.
    if (!stored || !stored->novo || isBeingSent(Uploading::Cliente, codigo))
        throw StoreError("the back office has the client, or is about to");
    if (getDependentes(codigo).encomendas > 0)
        throw StoreError("the client's orders would name no client");
    // Orders are missing from this list because the check above has already ruled them out.
    for (const QString table : {"Moradas", "Marcacoes", "Visitas"})
        Sql("DELETE FROM " + table + " WHERE cliente = ?", codigo).run();
    eliminar(codigo);
    transaction.commit();
}

QList<Cliente> ClienteDAO::getNovosClientes()
{
    return tables::clientes.selectUnsent();
}

QStringList ClienteDAO::getCodigosPorEnviar()
{
    return Sql("SELECT codigo FROM clientes WHERE " + tables::clientes.unsent()).toTexts();
}

QStringList ClienteDAO::getTodosCodigos()
{
    return Sql("SELECT codigo FROM clientes").toTexts();
}

std::function<bool(const QString &)> ClienteDAO::porAceitar()
{
    const QStringList listed = Sql("SELECT codigo FROM clientes WHERE novo = 1").toTexts();
    // The returned function owns its set of codes, a snapshot that later inserts and acceptances
    // do not change. Ask for a new one after such a change.
    return [codes = QSet<QString>(listed.begin(), listed.end())](const QString &codigo) {
        return codes.contains(codigo) || codigo.startsWith('-');
    };
}

void ClienteDAO::UpdateCodigoCliente(const QString &previous, const QString &codigo)
{
    tables::clientes.changeKey(previous, codigo);
}

qsizetype ClienteDAO::populateDatabase(const formats::Table &rows)
{
    return tables::clientes.load(rows);
}

} // namespace dao
