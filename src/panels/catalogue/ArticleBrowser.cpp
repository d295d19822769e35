/*
 * Runs article searches and keeps the list, the shown page and its related articles in step. The
 * filter handlers go through `narrow` to `run`, which hands the search to `m_browsing` and refills
 * the rows; taps and page turns go through `m_browsing.moveTo`. Both paths end in `showPage`,
 * which emits `changed` so that the properties are read again. The filter popup and the remembered
 * search pass their values through the global state.
 */
#include "panels/catalogue/ArticleBrowser.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"
#include "panels/catalogue/PopupList2.h"

namespace views {

using catalogue::Search;

ArticleBrowser::ArticleBrowser(components::View &owner, Options options)
    : QObject(&owner), m_owner(owner), m_options(std::move(options))
{
    defineRows();
    varGlobal().catalogo.observe(this, [this] { emit changed(); });
    connect(&catalogue::pictureEvents(), &catalogue::PictureEvents::stored, this,
            [this](const QString &stored) {
                // Only a picture of the article on the page matters. Turning to the same position
                // shows the page anew, starting at its first picture.
                if (stored == codigo())
                    turnTo(index());
            });
}

/// A row holds only a code. The rest is read when the row comes into view.
void ArticleBrowser::defineRows()
{
    const auto stored = [this](auto read) {
        return [this, read](const QString &codigo) { return std::invoke(read, rowArticle(codigo)); };
    };
    m_artigos.addRole("codigo", std::identity());
    m_artigos.addRole("referencia", [](const QString &codigo) { return Traduz("trad.Ref") + ": " + codigo; });
    m_artigos.addRole("descricao", stored(&dao::Artigo::descricao));
    m_artigos.addRole("novidade", stored(&dao::Artigo::novidade));
    m_artigos.addRole("promocao", stored(&dao::Artigo::promocao));
    m_artigos.addRole("preco", stored([this](const dao::Artigo &artigo) {
                          return m_options.tabelaPrecos ? Traduz("trad.Prc") + ": " + priceOf(artigo) : "";
                      }));
}

const dao::Artigo &ArticleBrowser::rowArticle(const QString &codigo) const
{
    // There is a single slot, so the returned reference holds only until another code is asked
    // for. A code that is not stored is kept too, as a default article.
    if (!m_rowArticle || m_rowArticle->first != codigo)
        m_rowArticle.emplace(codigo, dao::ArtigoDAO::getArtigoByCodigo(codigo).value_or(dao::Artigo()));
    return m_rowArticle->second;
}

void ArticleBrowser::open()
{
    const auto &global = varGlobal();
    // A remembered search brings back the text and the family but not the marks. Otherwise the
    // present text and marks stay, and only the family is read again.
    run(m_options.remembersSearch ? Search{global.filtroArtigos(), global.filtroArtigosID2()}
                                  : Search{texto(), catalogue::devolvefamilia(), m_browsing.search().marks},
        global.indexArtigos());
}

bool ArticleBrowser::catalogo() const
{
    return varGlobal().catalogo();
}

QString ArticleBrowser::priceOf(const dao::Artigo &artigo) const
{
    return m_options.tabelaPrecos ? catalogue::priceText(artigo, *m_options.tabelaPrecos) : "";
}

void ArticleBrowser::txtFiltro_changeHandler(const QString &text)
{
    narrow([&](Search &search) { search.texto = text; });
}

void ArticleBrowser::butCatalogos_clickHandler()
{
    // Read only on commit, when the popup has already written the choice into the global state.
    const auto takeChoice = [](Search &search) {
        search.familia = catalogue::devolvefamilia();
        search.marks = {varGlobal().filNovidade(), varGlobal().filPromocao()};
    };
    m_owner.attempt([&] {
        m_owner.open<PopupList2>(m_browsing.search().marks).onCommit([=, this] { narrow(takeChoice); });
    });
}

void ArticleBrowser::butListCat_clickHandler()
{
    catalogue::togglePresentation();
}

void ArticleBrowser::chkNovidade_clickHandler()
{
    narrow([](Search &search) { search.marks.toggleNovidade(); });
}

void ArticleBrowser::chkPromocao_clickHandler()
{
    narrow([](Search &search) { search.marks.togglePromocao(); });
}

void ArticleBrowser::list_clickHandler(int row)
{
    m_owner.attempt([&] {
        m_browsing.moveTo(row);
        showPage();
        // The move may leave no page. The callback gets a copy of the article, which stays whole
        // even if the callback makes the browser load another page.
        if (page())
            m_options.rowTapped(dao::Artigo(page()->artigo));
    });
}

void ArticleBrowser::targetImage_clickHandler()
{
    if (page())
        m_owner.attempt([this] { m_options.pictureTapped(dao::Artigo(page()->artigo)); });
}

void ArticleBrowser::listRelacionados_clickHandler(int row)
{
    // A related article outside the current results has no position, and tapping it does nothing.
    const int position = int(m_browsing.codigos().indexOf(m_relacionados.at(row).codigo));
    if (position >= 0)
        turnTo(position);
}

void ArticleBrowser::turnTo(int position)
{
    m_owner.attempt([&] {
        m_browsing.moveTo(position);
        showPage();
    });
}

void ArticleBrowser::narrow(const std::function<void(Search &)> &change)
{
    m_owner.attempt([&] {
        // The change is made on a copy, and the search in use is replaced only by `run`.
        Search search = m_browsing.search();
        change(search);
        run(search, 0);
    });
}

void ArticleBrowser::run(const Search &search, int position)
{
    m_descricaoFiltro = catalogue::descricaoFiltro();
    // Dropped so that the new rows read stored articles afresh, even for the same code.
    m_rowArticle.reset();
    m_browsing.run(search, position);
    if (m_options.remembersSearch) {
        varGlobal().filtroArtigos = search.texto;
        varGlobal().filtroArtigosID2 = search.familia;
    }
    // Starting a list afresh scrolls it to the top, where it belongs only at the first article. A row's code
    // is made when the row first comes into view.
    const auto codes = [codigos = m_browsing.codigos()](qsizetype first, qsizetype count) {
        return codigos.mid(first, count);
    };
    if (index() > 0)
        m_artigos.updateInBatches(m_browsing.codigos().size(), codes);
    else
        m_artigos.assignInBatches(m_browsing.codigos().size(), codes);
    showPage();
}

void ArticleBrowser::showPage()
{
    // The related articles and the picture number are set before `changed`, since its receivers
    // may read them at once.
    m_relacionados.assign(page() ? page()->relacionados : QList<dao::Artigo>());
    m_shownPicture = 0;
    emit changed();
}

} // namespace views
