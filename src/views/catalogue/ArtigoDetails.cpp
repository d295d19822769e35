#include "views/catalogue/ArtigoDetails.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "catalogue/Browsing.h"
#include "catalogue/Pictures.h"
#include "components/popups/Alerta.h"
#include "dao/ArtigoDAO.h"
#include "dao/CorDAO.h"
#include "dao/TamanhoDAO.h"
#include "panels/catalogue/stock/LiveStock.h"
#include "services/webservice1/WebService1.h"
#include "skins/catalogue/Swatch.h"

#include <QCoreApplication>

namespace views {

ArtigoDetails::ArtigoDetails(components::Navigator &navigator, const dao::Artigo &artigo)
    : Screen(navigator),
      m_artigo(dao::ArtigoDAO::getArtigoByCodigo(artigo.codigo).value_or(artigo)),
      m_cores(dao::CorDAO::getAllCoresArtigo(m_artigo.cor)),
      m_tamanhos(dao::TamanhoDAO::getAllTamanhosArtigo(m_artigo.tamanho))
{
    m_cores.addRole("swatch", swatchOf);
}

QString ArtigoDetails::title() const
{
    return Traduz("trad.Artigo") + " - " + m_artigo.descricao;
}

QString ArtigoDetails::preco() const
{
    const int tabela = varGlobal().tabelaPrecosArt();
    return tabela != 0 ? catalogue::priceText(m_artigo, tabela) : "";
}

bool ArtigoDetails::offersStock() const
{
    return varGlobal().comStoks() != 0;
}

bool ArtigoDetails::offersPictures() const
{
    return !varGlobal().ImagensDrop();
}

void ArtigoDetails::butStock_clickHandler()
{
    openLiveStock(*this, codigo(),
                  m_cores.hasRow(m_corRow) ? std::optional(m_cores.at(m_corRow)._Cor) : std::nullopt);
}

/// Stores the pictures even when the screen has been left by then. A fault is told wherever the
/// representative is, as the other calls tell theirs; the new pictures are all that a success shows.
void ArtigoDetails::butSincro_clickHandler()
{
    if (!varGlobal().isConfigured())
        return;
    catalogue::createImagesFolder();
    components::Navigator &shown = navigator();
    services::WebService1()
        .SincronizaImagens(varGlobal().deviceIdentifier(), codigo())
        .then(
            qApp,
            [shown = QPointer(&shown)](const services::TablesCall::Result &result) {
                // Written beside the window; what marking the article throws is told as a fault.
                catalogue::storePictures(services::tableOf(result), [shown](int, std::exception_ptr failure) {
                    const auto fault = soap::attempt([&] {
                        if (failure)
                            std::rethrow_exception(failure);
                    });
                    if (fault && shown)
                        components::announce(*shown, fault->text());
                });
            },
            [shown = QPointer(&shown)](const soap::Fault &fault) {
                if (shown)
                    components::announce(*shown, fault.text());
            });
}

} // namespace views
