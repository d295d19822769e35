/*
 * Prepares the two stores that the benchmarks switch between, and fills the large one from a
 * generated book. Both go through useDirectory, which closes the open database before it moves the
 * storage directory. The large store is written once and then reused for the life of the process,
 * while the empty one is deleted and created again at each call.
 */
#include "Stores.h"

#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/Transaction.h"
#include "dao/sql/Sql.h"
#include "formats/Cells.h"
#include "formats/Dates.h"
#include "platform/Device.h"
#include "platform/Worker.h"
#include "support/Demonstration.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace dao;

namespace bench {
namespace {

void useDirectory(const QTemporaryDir &directory)
{
    // Closed first, so that the next query opens the database in the new directory instead of
    // going on with the old one.
    GlobalDAO::close();
    platform::device().storageDirectory = directory.path();
}

/// As though the representative had taken the book's orders.
void saveOrders(const backoffice::Book &book)
{
    // Keyed by the book's order number, which serves only to find the lines; the stored order gets
    // a number of its own from proximoNumero.
    QHash<int, QList<EncomendaLinha>> lines;
    for (const auto row : book.encomendasLinhas) {
        lines[row["Enc"].toInt()].append({.refArtigo = row["Artigo"].toString(),
                                          .cor = row["Cor"].toString(),
                                          .tamanho = row["Tam"].toString(),
                                          .quantidade = row["Quant"].toDouble(),
                                          .preco = row["Preco"].toDouble(),
                                          .valor = row["Valor"].toDouble()});
    }
    for (const auto row : book.encomendas) {
        Encomenda order{.nEncomenda = EncomendaDAO::proximoNumero(),
                        .tipo = TipoDossie::Encomenda,
                        .cliente = row["Cliente"].toString(),
                        .data = formats::plainDate(formats::cellDate(row["Data"])),
                        .quantidade = row["Quant"].toDouble(),
                        .sincronizada = true};
        const QList<EncomendaLinha> &itsLines = lines[row["Enc"].toInt()];
        for (const EncomendaLinha &line : itsLines)
            order.valor += line.valor;
        EncomendaDAO::create(order, itsLines);
    }
}

void fill(const backoffice::Book &book)
{
    Transaction transaction;
    loadBook(book);
    saveOrders(book);
    transaction.commit();
}

} // namespace

const backoffice::Book &largeBook()
{
    static const backoffice::Book book = backoffice::largeBook();
    return book;
}

void useLargeStore()
{
    static const QTemporaryDir directory;
    useDirectory(directory);
    // The file's existence marks the store as filled, so later calls only switch the directory.
    if (!QFile::exists(GlobalDAO::databasePath())) {
        fill(largeBook());
        // The file alone then holds the book, once the worker has copied the log into it, after the copy
        // that the commit asked it for.
        bool copied = false;
        platform::beside(GlobalDAO::checkpoint, [&](std::exception_ptr) { copied = true; });
        // The callback arrives through this thread's event loop, so events have to be handled
        // here; WaitForMoreEvents sleeps between them.
        while (!copied)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void useEmptyStore()
{
    static const QTemporaryDir directory;
    useDirectory(directory);
    GlobalDAO::deleteDatabase();
    // Called for its side effect: the database is created here and not within the work being
    // timed.
    GlobalDAO::sqlConnection();
}

QString busiestClient()
{
    return Sql("SELECT codCliente FROM Documentos GROUP BY codCliente ORDER BY count(*) DESC LIMIT 1")
        .toText();
}

} // namespace bench
