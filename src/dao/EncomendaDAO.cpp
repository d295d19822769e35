/*
 * Stores the headers of orders and quotes in one table, where `tipo` tells them apart and both
 * share one run of numbers. Lists of records go through `orders`, which sorts them by number.
 * Storing an order together with its lines, and deleting one, change two tables and so run inside
 * one transaction each.
 */
#include "dao/EncomendaDAO.h"

#include "dao/EncomendaLinhaDAO.h"
#include "dao/Renumbering.h"
#include "dao/Transaction.h"
#include "dao/schema/Tables.h"
#include "dao/sql/TemporaryKeys.h"

namespace dao {
namespace {

// The condition comes without its WHERE and must not be empty, or the ORDER BY would follow the
// WHERE directly.
QList<Encomenda> orders(const Sql &condition)
{
    return tables::encomendas.select(Sql("WHERE") + condition + Sql("ORDER BY nEncomenda"));
}

Sql ofClient(const QString &cliente, TipoDossie tipo)
{
    return Sql("cliente = ? AND tipo = ?", cliente, tipo);
}

} // namespace

// Both forms of the client condition leave out an order whose client is not stored: the IN finds
// no code, and the subquery gives NULL, which no LIKE matches.
QStringList EncomendaDAO::getNumerosEncomendas(const QString &texto, TipoDossie tipo)
{
    // Every name contains the empty text, so an empty search asks only that the client be there: SQLite
    // prepares a statement anew whenever a value is bound to a LIKE, which for every order would cost more
    // than the rest of the list.
    const Sql client = texto.isEmpty()
                           ? Sql("AND cliente IN (SELECT codigo FROM clientes)")
                           : Sql("AND (SELECT nome FROM clientes WHERE codigo = Encomendas.cliente) LIKE ?",
                                 containing(texto));
    return (Sql("SELECT nEncomenda FROM Encomendas WHERE tipo = ?", tipo) + client
            + Sql("ORDER BY nEncomenda"))
        .toTexts();
}

QList<Encomenda> EncomendaDAO::getEncomendas(const QStringList &numeros)
{
    return numeros.isEmpty() ? QList<Encomenda>() : orders(Sql("nEncomenda IN") + Sql::list(numeros));
}

QList<Encomenda> EncomendaDAO::getAllEncomendasByCli(const QString &cliente, TipoDossie tipo)
{
    return orders(ofClient(cliente, tipo));
}

int EncomendaDAO::getCountEncomendasCliente(const QString &cliente)
{
    return tables::encomendas.count(ofClient(cliente, TipoDossie::Encomenda));
}

int EncomendaDAO::getCountOrcamentosCliente(const QString &cliente)
{
    return tables::encomendas.count(ofClient(cliente, TipoDossie::Orcamento));
}

std::optional<Encomenda> EncomendaDAO::getEncomenda(int nEncomenda)
{
    return tables::encomendas.first(
        Sql("JOIN clientes ON codigo = cliente WHERE nEncomenda = ?", nEncomenda));
}

std::optional<Encomenda> EncomendaDAO::getEncomendaByNumero(int nEncomenda)
{
    return tables::encomendas.find(nEncomenda);
}

bool EncomendaDAO::existeEncomenda(int nEncomenda)
{
    return tables::encomendas.contains(nEncomenda);
}

int EncomendaDAO::proximoNumero()
{
    // One more than the highest number in use, so 7 and 9 give 10 and the gap at 8 stays. On an
    // empty table max is NULL, which ifnull turns into 0, and the first number is 1.
    return countedKey(Sql("SELECT ifnull(max(nEncomenda), 0) + 1 FROM Encomendas").value().toDouble());
}

void EncomendaDAO::create(const Encomenda &encomenda)
{
    tables::encomendas.save(withCurrentClient(encomenda));
}

void EncomendaDAO::create(const Encomenda &encomenda, const QList<EncomendaLinha> &linhas)
{
    Transaction transaction;
    create(encomenda);
    // The old lines go first because the next call only adds: without this, storing an order again
    // would leave both sets. An empty `linhas` leaves the order with no lines.
    ApagarLinhasEncomenda(encomenda.nEncomenda);
    EncomendaLinhaDAO::populateDatabase(linhas, encomenda.nEncomenda);
    transaction.commit();
}

void EncomendaDAO::ApagarLinhasEncomenda(int nEncomenda)
{
    Sql("DELETE FROM EncomendaLinhas WHERE nEncomenda = ?", nEncomenda).run();
}

void EncomendaDAO::EliminaEncomenda(int nEncomenda)
{
    Transaction transaction;
    ApagarLinhasEncomenda(nEncomenda);
    tables::encomendas.remove(nEncomenda);
    transaction.commit();
}

void EncomendaDAO::AlteraStatusEncomenda(int nEncomenda, StatusEncomenda status)
{
    Sql("UPDATE Encomendas SET status = ? WHERE nEncomenda = ?", status, nEncomenda).run();
}

QList<Encomenda> EncomendaDAO::getNovasEncomendas()
{
    return orders(Sql("sincronizada = 0 AND status = ?", StatusEncomenda::Released));
}

int EncomendaDAO::getCountPorEnviar()
{
    return tables::encomendas.count(Sql("sincronizada = 0"));
}

void EncomendaDAO::UpdateNumServidor(int nEncomenda, int nServidor)
{
    Sql("UPDATE Encomendas SET nServidor = ? WHERE nEncomenda = ?", nServidor, nEncomenda).run();
}

bool EncomendaDAO::existeNumServidor(int nServidor, int besides)
{
    // The order's own row is left out, so that a number it already holds is no clash: if order 5
    // holds 80, asking with 5 gives false and with 6 true.
    return tables::encomendas.count(Sql("nServidor = ? AND nEncomenda <> ?", nServidor, besides)) > 0;
}

void EncomendaDAO::UpdateCodigoCliente(const QString &previous, const QString &codigo)
{
    tables::encomendas.replaceValue("cliente", previous, codigo);
}

void EncomendaDAO::UpdateNumMorada(const QString &cliente, int numero, int previous)
{
    // Successive calls see each other's changes: 3 to 2 followed by 2 to 1 would take an address
    // from 3 to 1, so the lower number has to move first.
    Sql("UPDATE Encomendas SET morNum = ? WHERE cliente = ? AND morNum = ?", numero, cliente, previous).run();
}

} // namespace dao
