/*
 * Turns store queries about one client into labelled figures. An empty code skips the queries and
 * gives zeros.
 */
#include "agenda/ClientFigures.h"

#include "dao/ContaCorrenteDAO.h"
#include "dao/DocumentoDAO.h"

namespace agenda {

QList<Figure> openItemsByAge(const QString &cliente, QDate today)
{
    const auto ago = [today](int days) { return today.addDays(-days); };
    const auto count = [&](QDate after, QDate upTo) -> double {
        return cliente.isEmpty() ? 0
                                 : dao::ContaCorrenteDAO::GetCountPendentesEntreDatas(cliente, after, upTo);
    };
    // Neighbouring bands share a limit, and an invalid date leaves that side open. For 31 July the
    // limits are 1 July, 1 June, 2 May and 2 April.
    QList<Figure> figures{{"0-30", count(ago(30), {})},
                          {"30-60", count(ago(60), ago(30))},
                          {"60-90", count(ago(90), ago(60))},
                          {"90-120", count(ago(120), ago(90))},
                          {">120", count({}, ago(120))}};
    // The member itself is the test, and any value but 0 counts as true. An empty code therefore
    // also gets the sixth figure.
    if (std::ranges::none_of(figures, &Figure::value))
        figures << Figure{"Nenhum", 100};
    return figures;
}

QList<Figure> salesByYear(const QString &cliente, QDate today)
{
    QList<Figure> figures;
    // These are calendar years, so the first total covers an unfinished year.
    for (const int year : {today.year(), today.year() - 1, today.year() - 2}) {
        // To the store, the empty code means everybody.
        const double total =
            cliente.isEmpty() ? 0
                              : dao::DocumentoDAO::getValorAnoCliente(cliente, year, dao::Origem::Documentos);
        figures << Figure{QString::number(year), total};
    }
    return figures;
}

} // namespace agenda
