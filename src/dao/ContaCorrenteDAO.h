#pragma once

#include "dao/records/ContaCorrente.h"
#include "formats/Table.h"

#include <QDate>

namespace dao {

class ContaCorrenteDAO
{
public:
    /// The client's open items, in the order they were stored in.
    static QList<ContaCorrente> getAllRegistosCliente(const QString &cliente);
    static double getTotalValorPendenteCli(const QString &cliente);
    /// Everybody's for an empty code.
    static int getCountPendentesCliente(const QString &cliente);
    /// The client's open debits that fall due after one day and no later than another. Either may be left
    /// out.
    static int GetCountPendentesEntreDatas(const QString &cliente, QDate after, QDate upTo);

    /// Empties the table and loads the rows, or leaves the old items when that fails.
    static qsizetype replaceAll(const formats::Table &rows);
    static void eliminaRegistos();
    /// Fails on an item that is already stored.
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
