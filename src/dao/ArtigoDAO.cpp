#include "dao/ArtigoDAO.h"

#include "dao/schema/Tables.h"

#include <QRegularExpression>

namespace dao {
namespace {

Sql matching(const ArtigoFilter &filter)
{
    const bool byCatalogue = filter.modoCatalogo && filter.catalogo != ArtigoFilter::anyCatalogue;
    const bool byParent = !filter.modoCatalogo && !filter.familiaPai.isEmpty();
    // A null description or family, which only a file that the back office made may hold, is searched as the
    // empty text. Every text contains the empty one, so an empty search or family asks nothing, which spares
    // joining the texts of thousands of rows.
    return Sql("WHERE situacao = ?", Artigo::active)
           + Sql("AND codigo || ' ' || ifnull(descricao, '') LIKE ?", containing(filter.texto))
                 .onlyIf(!filter.texto.isEmpty())
           + Sql("AND familia LIKE ?", '%' + filter.familia).onlyIf(!filter.familia.isEmpty())
           + Sql("AND catalogo = ?", filter.catalogo).onlyIf(byCatalogue)
           + Sql("AND familia LIKE ?", filter.familiaPai + '%').onlyIf(byParent)
           + Sql("AND comImagem = ?", filter.comImagem == true).onlyIf(filter.comImagem.has_value())
           + Sql("AND novidade = 1").onlyIf(filter.novidades)
           + Sql("AND promocao = 1").onlyIf(filter.promocoes)
           // The plus keeps SQLite from walking the table in the order of its key: the index of the
           // description holds every column searched, and sorting what it leaves costs less than reading
           // each article's whole row.
           + Sql(filter.ordemCodigo ? "ORDER BY +codigo" : "ORDER BY descricao, codigo");
}

Sql codes(const ArtigoFilter &filter)
{
    return Sql("SELECT codigo FROM Artigos") + matching(filter);
}

/// A code is quoted, with the quotes inside it doubled, or else is whatever stands before the next comma.
QStringList seasons(const QString &list)
{
    static const QRegularExpression code(R"(\s*(?:'((?:[^']|'')*)'\s*|([^,]*))(?:,|$))");
    QStringList codes;
    for (const QRegularExpressionMatch &match : code.globalMatch(list)) {
        if (match.hasCaptured(1))
            codes << match.captured(1).replace("''", "'");
        else if (const QString bare = match.captured(2).trimmed(); !bare.isEmpty())
            codes << bare;
    }
    return codes;
}

} // namespace

QList<Artigo> ArtigoDAO::getAllArtigos(const ArtigoFilter &filter)
{
    return tables::artigos.select(matching(filter));
}

QStringList ArtigoDAO::getCodigosArtigos(const ArtigoFilter &filter)
{
    return codes(filter).toTexts();
}

TextBlock ArtigoDAO::getBlocoCodigosArtigos(const ArtigoFilter &filter)
{
    return codes(filter).toTextBlock();
}

QList<Artigo> ArtigoDAO::getAllArtigosRelacionados(const QStringList &codigos)
{
    return tables::artigos.select(Sql("WHERE codigo IN") + Sql::list(codigos) + Sql("ORDER BY rowid"));
}

QStringList ArtigoDAO::getAllCodigos()
{
    return Sql("SELECT codigo FROM Artigos").toTexts();
}

std::optional<Artigo> ArtigoDAO::getArtigoByCodigo(const QString &codigo)
{
    return tables::artigos.find(codigo);
}

QString ArtigoDAO::GetDescricaoArtigo(const QString &codigo)
{
    return text(tables::artigos.value("descricao", codigo));
}

QString ArtigoDAO::GetUnidadeArtigo(const QString &codigo)
{
    return text(tables::artigos.value("unidade", codigo));
}

void ArtigoDAO::UpdateImagem(bool comImagem, const QString &codigo)
{
    Sql("UPDATE Artigos SET comImagem = ? WHERE codigo = ?", comImagem, codigo).run();
}

void ArtigoDAO::UpdateStatusImagens(bool comImagem)
{
    Sql("UPDATE Artigos SET comImagem = ?", comImagem).run();
}

void ArtigoDAO::UpdateStatusArtigoEpoca(int situacao, const QString &epocas)
{
    (Sql("UPDATE Artigos SET situacao = ? WHERE epoca IN", situacao) + Sql::list(seasons(epocas))).run();
}

qsizetype ArtigoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::artigos.load(rows);
}

} // namespace dao
