/*
 * Keeps the clients' current account items and works out what is owed and when it falls due. The
 * rows are replaced as a whole by `replaceAll`, while the other queries only read them.
 */
#include "dao/ContaCorrenteDAO.h"

#include "dao/Transaction.h"
#include "dao/schema/Tables.h"
#include "formats/Dates.h"

namespace dao {

QList<ContaCorrente> ContaCorrenteDAO::getAllRegistosCliente(const QString &cliente)
{
    return tables::contasCorrentes.select(
        Sql("WHERE codCliente = ? AND situacao = ? ORDER BY rowid", cliente, ContaCorrente::open));
}

double ContaCorrenteDAO::getTotalValorPendenteCli(const QString &cliente)
{
    // Adds up the items of every status, unlike the counts below. For a client without items the
    // sum is null, which turns into 0.
    return Sql("SELECT sum(pendente) FROM ContasCorrentes WHERE codCliente = ?", cliente).value().toDouble();
}

int ContaCorrenteDAO::getCountPendentesCliente(const QString &cliente)
{
    return tables::contasCorrentes.count(Sql("situacao = ?", ContaCorrente::open)
                                         + Sql("AND codCliente = ?", cliente).onlyIf(!cliente.isEmpty()));
}

int ContaCorrenteDAO::GetCountPendentesEntreDatas(const QString &cliente, QDate after, QDate upTo)
{
    return int(std::ranges::count_if(getAllRegistosCliente(cliente), [&](const ContaCorrente &item) {
        // A missing date comes before every other.
        const QDate due = formats::convertMyDate2(item.dataVen);
        // From the 10th to the 20th, an item due on the 20th counts and one due on the 10th does
        // not, so adjoining periods never count an item twice. With `after` left out, undated
        // items count as well.
        const bool within = after.isValid() ? due > after && (!upTo.isValid() || due <= upTo) : due <= upTo;
        return item.debito > 0 && within;
    }));
}

qsizetype ContaCorrenteDAO::replaceAll(const formats::Table &rows)
{
    Transaction transaction;
    // The old rows must go first, since loading fails on an item that is already stored.
    eliminaRegistos();
    const qsizetype stored = populateDatabase(rows);
    transaction.commit();
    return stored;
}

void ContaCorrenteDAO::eliminaRegistos()
{
    Sql("DELETE FROM ContasCorrentes").run();
}

qsizetype ContaCorrenteDAO::populateDatabase(const formats::Table &rows)
{
    return tables::contasCorrentes.load(rows);
}

} // namespace dao
