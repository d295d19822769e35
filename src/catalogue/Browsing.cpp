/*
 * Runs an article search, keeps the matching codes and loads the full page of one position at a
 * time. The caller's search is joined with the catalogue, parent family and order held in the
 * global state. A new search and a move both end in show, which replaces the page, codes and
 * position together.
 */
#include "catalogue/Browsing.h"

#include "Classes/Settings.h"
#include "Classes/VariaveisGlobais.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"
#include "formats/Amounts.h"

namespace catalogue {
namespace {

std::optional<Page> pageOf(const QString &codigo)
{
    const std::optional<dao::Artigo> artigo = dao::ArtigoDAO::getArtigoByCodigo(codigo);
    if (!artigo)
        return std::nullopt;
    // Empty parts are dropped, so "A1,,B2" asks for A1 and B2 only.
    return Page{
        .artigo = *artigo,
        .pictureCount = int(pictures(codigo).size()),
        .relacionados =
            dao::ArtigoDAO::getAllArtigosRelacionados(artigo->relacionados.split(',', Qt::SkipEmptyParts)),
    };
}

} // namespace

void Browsing::run(const Search &search, int position)
{
    const dao::TextBlock codigos = dao::ArtigoDAO::getBlocoCodigosArtigos({
        .texto = search.texto,
        .familia = search.familia,
        .catalogo = varGlobal().IDCatalogo(),
        .familiaPai = devolvetipofamilia(),
        .modoCatalogo = hasCatalogues(),
        .novidades = search.marks.novidade,
        .promocoes = search.marks.promocao,
        .ordemCodigo = varGlobal().OrdemCodigo(),
    });
    // With 40 codes, 39 is kept, while 40 or -1 becomes 0.
    show(codigos, position >= 0 && position < codigos.size() ? position : 0);
    // Stored last, so that a search that throws leaves the former one beside its own codes.
    m_search = search;
}

void Browsing::moveTo(int position)
{
    if (position >= 0 && position < m_codigos.size())
        show(m_codigos, position);
}

/// Reads first, so that a failing store leaves everything as it was.
void Browsing::show(const dao::TextBlock &codigos, int position)
{
    // A code whose article is not found also leaves the page empty, while the position still
    // counts.
    m_page = codigos.isEmpty() ? std::nullopt : pageOf(codigos.at(position));
    m_codigos = codigos;
    m_index = position;
    varGlobal().indexArtigos = position;
}

QString priceText(const dao::Artigo &artigo, int tabela)
{
    return formats::shortest(artigo.preco(tabela)) + "€";
}

void togglePresentation()
{
    conf::savePresentation(!varGlobal().catalogo());
}

} // namespace catalogue
