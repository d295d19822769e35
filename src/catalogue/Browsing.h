#pragma once

#include "catalogue/Filters.h"
#include "dao/records/Artigo.h"
#include "dao/sql/TextBlock.h"

#include <optional>

namespace catalogue {

/// What a screen asks for by itself, besides the catalogue or parent family of the global state.
struct Search
{
    QString texto;
    QString familia; ///< A family's code; empty for all.
    Marks marks;
};

/// What the picture catalogue shows of one article.
struct Page
{
    dao::Artigo artigo;
    int pictureCount = 0;
    QList<dao::Artigo> relacionados;
};

/// The articles that match a search, and a position among them, which `indexArtigos` remembers. Only the
/// codes are held, since there may be tens of thousands.
class Browsing
{
public:
    /// A position that lies beyond the result gives the first article.
    void run(const Search &search, int position = 0);
    /// A position that lies beyond the result changes nothing.
    void moveTo(int position);

    const Search &search() const { return m_search; }
    const dao::TextBlock &codigos() const { return m_codigos; }
    /// -1 while there is no article.
    int index() const { return m_codigos.isEmpty() ? -1 : m_index; }
    const std::optional<Page> &page() const { return m_page; }

private:
    void show(const dao::TextBlock &codigos, int position);

    Search m_search;
    dao::TextBlock m_codigos;
    int m_index = 0;
    std::optional<Page> m_page;
};

/// An article's price in a price table, neither rounded nor padded: "12.5€".
QString priceText(const dao::Artigo &artigo, int tabela);

/// Changes between the list and the picture pages, for this run and the next.
void togglePresentation();

} // namespace catalogue
