/*
 * Shows the article browser, set up so that tapping a row or a picture opens that article's
 * details.
 */
#include "views/catalogue/ArtigosLista.h"

#include "Classes/VariaveisGlobais.h"
#include "views/Routes.h"

namespace views {

ArtigosLista::ArtigosLista(components::Navigator &navigator) : Screen(navigator)
{
    m_browser.open();
}

// Runs while m_browser is being constructed, so it must not use that member. Price table 0 means
// none.
ArticleBrowser::Options ArtigosLista::browserOptions()
{
    const int tabela = varGlobal().tabelaPrecosArt();
    const auto openDetails = [this](const dao::Artigo &artigo) { push(routes::ArtigoDetails, artigo); };
    return {
        .tabelaPrecos = tabela != 0 ? std::optional(tabela) : std::nullopt,
        .remembersSearch = true,
        .rowTapped = openDetails,
        .pictureTapped = openDetails,
    };
}

} // namespace views
