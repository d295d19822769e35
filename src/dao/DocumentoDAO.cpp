#include "dao/DocumentoDAO.h"

#include "dao/schema/Tables.h"
#include "dao/sql/Periods.h"
#include "dao/sql/ReadingConnection.h"
#include "formats/Amounts.h"

#include <algorithm>
#include <future>
#include <sqlite3.h>

namespace dao {
namespace {

/// Dates whose first fields are these, as a range that an index can serve: "." is the character after "-".
Sql dateBegins(const QString &fields)
{
    return Sql("data >= ? AND data < ?", fields + '-', fields + '.');
}

double total(const Sql &sum)
{
    return formats::roundToCents(sum.value().toDouble());
}

/// Invoices, debit notes, credit notes and simplified invoices. SQLite tests equalities on every row of a
/// range sooner than a list.
const QString salesTypes = "(tipo = 'FT' OR tipo = 'ND' OR tipo = 'NC' OR tipo = 'FS')";

/// The sales documents, each with the sign it is stored with.
double sales(const QString &cliente, const Sql &dates)
{
    return total(Sql("SELECT sum(valorBase) FROM Documentos WHERE " + salesTypes + " AND") + dates
                 + Sql("AND codCliente = ?", cliente).onlyIf(!cliente.isEmpty()));
}

double orders(const Sql &dates)
{
    return total(Sql("SELECT sum(valor) FROM Encomendas WHERE") + dates);
}

/// The year's totals in one statement that reads each of the year's rows once: a sum for each month's dates,
/// in each form that they are stored in, and one for each gap between them, which the year counts too.
struct YearSums
{
    Sql select;
    QList<int> months; ///< Each column's month; 0 for a gap.

    /// `sum` gives the sum of the rows in a range of dates, with its "?" marks first.
    YearSums(const Sql &sum, int ano, Origem origem)
    {
        struct Range
        {
            QString first;
            QString end;
            int mes = 0;
        };
        QList<Range> ranges;
        for (int mes = 1; mes <= 12; ++mes) {
            QStringList forms{QString::asprintf("%d-%02d", ano, mes)};
            // Orders taken on the device have dates without leading zeros, those received have them.
            if (origem == Origem::Encomendas && mes < 10)
                forms << QString::asprintf("%d-%d", ano, mes);
            for (const QString &form : forms)
                ranges.append({form + '-', form + '.', mes});
        }
        std::ranges::sort(ranges, {}, &Range::first);

        const QString year = QString::number(ano);
        QList<Range> cover;
        QString next = year + '-';
        for (const Range &range : ranges) {
            if (next < range.first)
                cover.append({next, range.first});
            cover.append(range);
            next = range.end;
        }
        cover.append({next, year + '.'});

        select = Sql("SELECT");
        for (const Range &range : cover) {
            select = select + Sql("(") + sum + Sql("data >= ? AND data < ?)", range.first, range.end)
                     + Sql(",").onlyIf(&range != &cover.last());
            months << range.mes;
        }
    }

    /// The totals from the statement's row, of which `column` gives each value as a number.
    DocumentoDAO::ValoresAno totals(const std::function<double(int column)> &column) const
    {
        QList<double> sums(13);
        double total = 0;
        for (int index = 0; index < months.size(); ++index) {
            const double value = column(index);
            sums[months[index]] += value;
            total += value;
        }
        DocumentoDAO::ValoresAno valores{.ano = formats::roundToCents(total)};
        for (int mes = 1; mes <= 12; ++mes)
            valores.meses << formats::roundToCents(sums[mes]);
        return valores;
    }
};

/// What gives the sum of the rows in a range of dates, with its "?" marks first.
Sql sumOfRange(const QString &cliente, Origem origem)
{
    if (origem == Origem::Encomendas)
        return Sql("SELECT sum(valor) FROM Encomendas WHERE");
    return Sql("SELECT sum(valorBase) FROM Documentos WHERE " + salesTypes + " AND")
           + Sql("codCliente = ? AND", cliente).onlyIf(!cliente.isEmpty());
}

/// The documents that a client's list shows.
Sql listed(const QString &cliente, const Period &period, const QString &nomeDoc)
{
    return Sql("WHERE") + documentsOf(cliente, period)
           + (nomeDoc.isEmpty() ? Sql("AND nomeDoc IS NOT NULL") : Sql("AND nomeDoc = ?", nomeDoc));
}

const QString byDate = "ORDER BY data, rowid";

/// Each document's quantity and unit, from its lines.
std::vector<Table<Documento>::Computed> withLines()
{
    const QString ofLines = "(SELECT %1 FROM DocumentosLinha WHERE codCab = Documentos.codigo)";
    return {
        {ofLines.arg("sum(quantidade)"), &Documento::quantidade},
        {ofLines.arg("CASE WHEN min(unidade) = max(unidade) THEN min(unidade) END"), &Documento::unidade}};
}

} // namespace

QList<Documento> DocumentoDAO::getAllRegistosDocumentos(const QString &cliente, const Period &period,
                                                        const QString &nomeDoc)
{
    return tables::documentos.select(listed(cliente, period, nomeDoc) + Sql(byDate), withLines());
}

QStringList DocumentoDAO::getChavesDocumentos(const QString &cliente, const Period &period,
                                              const QString &nomeDoc)
{
    return (Sql("SELECT rowid FROM Documentos") + listed(cliente, period, nomeDoc) + Sql(byDate)).toTexts();
}

QList<Documento> DocumentoDAO::getDocumentos(const QStringList &chaves)
{
    if (chaves.isEmpty())
        return {};
    // Keys in the order of `byDate` keep that order among themselves.
    return tables::documentos.select(Sql("WHERE rowid IN") + Sql::list(chaves) + Sql(byDate), withLines());
}

QStringList DocumentoDAO::getListaFiltros(const QString &cliente)
{
    return Sql("SELECT nomeDoc FROM Documentos WHERE codCliente = ? GROUP BY nomeDoc ORDER BY min(rowid)",
               cliente)
        .toTexts();
}

int DocumentoDAO::getCountDocumentosCliente(const QString &cliente)
{
    return tables::documentos.count(Sql("codCliente = ?", cliente));
}

std::optional<Documento> DocumentoDAO::getDocumento(const QString &numDocumento, const QString &cliente)
{
    return tables::documentos.first(
        Sql("WHERE numDoc = ? AND codCliente = ? ORDER BY rowid", numDocumento, cliente));
}

double DocumentoDAO::getValorMesCliente(const QString &cliente, int ano, int mes, Origem origem)
{
    const Sql padded = dateBegins(QString::asprintf("%d-%02d", ano, mes));
    if (origem == Origem::Documentos)
        return sales(cliente, padded);
    // Orders taken on the device have dates without leading zeros, those received have them.
    return orders(padded + Sql("OR") + dateBegins(QString::asprintf("%d-%d", ano, mes)));
}

double DocumentoDAO::getValorAnoCliente(const QString &cliente, int ano, Origem origem)
{
    const Sql year = dateBegins(QString::number(ano));
    return origem == Origem::Documentos ? sales(cliente, year) : orders(year);
}

DocumentoDAO::ValoresAno DocumentoDAO::getValoresAnoCliente(const QString &cliente, int ano, Origem origem)
{
    const YearSums sums(sumOfRange(cliente, origem), ano, origem);
    ValoresAno valores = sums.totals([](int) { return 0.0; });
    sums.select.forEachRow([&](const Row &row) {
        valores = sums.totals([&row](int column) { return row.value(column).toDouble(); });
    });
    return valores;
}

QHash<int, DocumentoDAO::ValoresAno>
DocumentoDAO::getValoresAnosCliente(const QString &cliente, const QList<int> &anos, Origem origem)
{
    QHash<int, ValoresAno> read;
    if (anos.size() < 2) {
        for (const int ano : anos)
            read.insert(ano, getValoresAnoCliente(cliente, ano, origem));
        return read;
    }
    // Each year on a thread and a connection of its own: reading the rows is most of the cost, and a phone
    // has cores to spare.
    std::vector<std::future<ValoresAno>> years;
    for (const int ano : anos) {
        years.push_back(std::async(std::launch::async, [sum = sumOfRange(cliente, origem), ano, origem] {
            const YearSums sums(sum, ano, origem);
            ValoresAno valores = sums.totals([](int) { return 0.0; });
            ReadingConnection().forEachRow(sums.select, [&](sqlite3_stmt *row) {
                valores = sums.totals([row](int column) { return sqlite3_column_double(row, column); });
            });
            return valores;
        }));
    }
    for (int index = 0; index < anos.size(); ++index)
        read.insert(anos[index], years[index].get());
    return read;
}

qsizetype DocumentoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::documentos.load(rows);
}

} // namespace dao
