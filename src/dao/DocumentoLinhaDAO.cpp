#include "dao/DocumentoLinhaDAO.h"

#include "dao/schema/Tables.h"
#include "dao/sql/Periods.h"

#include <QSet>
#include <QVarLengthArray>

namespace dao {
namespace {

constexpr int articlesListed = 10;
const QString defaultUnit = "Un";
const QString joinDocuments = "JOIN Documentos ON Documentos.codigo = codCab";
const QString byDate = "ORDER BY data, ordem, DocumentosLinha.rowid";

Table<DocumentoLinha>::Computed unit()
{
    return {"ifnull(nullif(unidade, 'null'), '" + defaultUnit + "')", &DocumentoLinha::unidade};
}

/// A client's lines carry their document's date.
std::vector<Table<DocumentoLinha>::Computed> clientLineColumns()
{
    return {unit(), {"data", &DocumentoLinha::data}};
}

/// From lines by date, the last of each article, standing for all its colours and sizes. The newest first.
QList<DocumentoLinha> latestOfEachArticle(const QList<DocumentoLinha> &lines)
{
    QList<DocumentoLinha> latest;
    QSet<QString> seen;
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (seen.contains(line->artigo))
            continue;
        seen << line->artigo;
        DocumentoLinha &article = latest.emplace_back(*line);
        article.cor = article.tamanho = "";
        article.unidade = defaultUnit;
    }
    return latest;
}

/// From lines by date, each article's sums with its latest date and price. The greatest quantity first, and
/// among equal quantities by article and name.
QList<DocumentoLinha> mostSold(const QList<DocumentoLinha> &lines)
{
    // An article's code is looked up once for each line: a code almost always comes with a single name.
    struct Article
    {
        const DocumentoLinha *latest = nullptr;
        QVarLengthArray<qsizetype, 1> places; ///< Of its sums, one for each name.
    };
    QHash<QString, Article> byCode;
    QList<DocumentoLinha> articles;
    for (const DocumentoLinha &line : lines) {
        Article &article = byCode[line.artigo];
        article.latest = &line;
        const auto named = std::ranges::find_if(
            article.places, [&](qsizetype place) { return articles[place].nomeArtigo == line.nomeArtigo; });
        const qsizetype place = named != article.places.end() ? *named : articles.size();
        if (place == articles.size()) {
            article.places.append(place);
            articles.append({.artigo = line.artigo, .nomeArtigo = line.nomeArtigo, .unidade = defaultUnit});
        }
        DocumentoLinha &sum = articles[place];
        sum.quantidade += line.quantidade;
        sum.valor += line.valor;
    }
    for (const Article &article : std::as_const(byCode)) {
        for (const qsizetype place : article.places) {
            articles[place].data = article.latest->data;
            articles[place].preco = article.latest->preco;
        }
    }

    const auto first = [](const DocumentoLinha &one, const DocumentoLinha &other) {
        if (one.quantidade != other.quantidade)
            return one.quantidade > other.quantidade;
        return std::tie(one.artigo, one.nomeArtigo) < std::tie(other.artigo, other.nomeArtigo);
    };
    const qsizetype listed = qMin(articlesListed, articles.size());
    std::partial_sort(articles.begin(), articles.begin() + listed, articles.end(), first);
    articles.resize(listed);
    return articles;
}

} // namespace

QList<DocumentoLinha> DocumentoLinhaDAO::getAllLinhasDocumento(const QString &codCab)
{
    return tables::documentosLinha.select(Sql("WHERE codCab = ? ORDER BY ordem, rowid", codCab), {unit()});
}

QList<DocumentoLinha> DocumentoLinhaDAO::getAllLinhasCliente(const QString &cliente, int tipoLista,
                                                             const Period &period, bool top10)
{
    const Sql linesByDate = Sql(joinDocuments + " WHERE") + documentsOf(cliente, period) + Sql(byDate);
    if (tipoLista == everyLine && top10) {
        // A busy client has thousands of lines, of which the sums need only these.
        return mostSold(
            tables::documentosLinha.select({"artigo", "nomeArtigo", "quantidade", "preco", "valor"},
                                           linesByDate, {{"data", &DocumentoLinha::data}}));
    }
    const QList<DocumentoLinha> lines = tables::documentosLinha.select(linesByDate, clientLineColumns());
    return tipoLista != everyLine ? latestOfEachArticle(lines).mid(0, articlesListed) : lines;
}

QList<DocumentoLinhaDAO::Dia> DocumentoLinhaDAO::getDiasLinhasCliente(const QString &cliente,
                                                                      const Period &period)
{
    // The lines are counted in their index, without reading their rows for the order within a date.
    QList<Dia> dias;
    (Sql("SELECT data, count(*) FROM DocumentosLinha " + joinDocuments + " WHERE")
     + documentsOf(cliente, period) + Sql("GROUP BY data ORDER BY data"))
        .forEachRow([&dias](const Row &row) {
            dias.append({row.text(0), row.value(1).toLongLong()});
        });
    return dias;
}

QList<DocumentoLinha> DocumentoLinhaDAO::getLinhasCliente(const QString &cliente, const Period &period,
                                                          const QString &data, qsizetype skipped,
                                                          qsizetype count)
{
    // A date's lines are ordered among themselves; the earlier dates are passed over by their index.
    return tables::documentosLinha.select(
        Sql(joinDocuments + " WHERE codCliente = ? AND data >= ? AND data <= ?", cliente, data,
            formats::paddedDate(period.to))
            + Sql(byDate) + Sql("LIMIT ? OFFSET ?", count, skipped),
        clientLineColumns());
}

int DocumentoLinhaDAO::getCountPrdVendidosCliente(const QString &cliente, int tipoLista)
{
    return Sql(QString("SELECT count(%1) FROM DocumentosLinha %2 WHERE codCliente = ?")
                   .arg(tipoLista == everyLine ? "*" : "DISTINCT artigo", joinDocuments),
               cliente)
        .toInt();
}

qsizetype DocumentoLinhaDAO::populateDatabase(const formats::Table &rows)
{
    return tables::documentosLinha.load(rows);
}

} // namespace dao
