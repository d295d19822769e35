/*
 * Walks through the catalogue in one pass and takes a named picture at each stop, from the article
 * list through filters and details to the stock popups. The order matters: a step starts from the
 * screen, filter text and orientation that the step before left. A second turn therefore follows
 * each turned picture.
 */
#include "support/Gallery.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/records/Artigo.h"
#include "support/Demonstration.h"
#include "support/StandIn.h"

namespace {

TEST_P(Gallery, Catalogue)
{
    StandIn office;
    loadBook();
    if (qEnvironmentVariableIsSet("OLVAMO_SCREENSHOTS"))
        writeMainPictures();
    writePictures({"CAM 03", "MAL 05"});
    startAtHome();
    varGlobal().catalogo = false;
    varGlobal().OrdemCodigo = false;
    open(routes::ArtigosLista);
    look("ArtigosLista");

    tap("butListCat");
    tapRow("list2", 8);
    look("Catalogo");
    turn();
    look("CatalogoTurned");
    turn();
    type("txtFiltro", "MAL");
    tapRow("list2", 1);
    look("CatalogoBadges");
    type("txtFiltro", "LIV");
    look("CatalogoBare");
    type("txtFiltro", "LIVX");
    look("CatalogoEmpty");
    type("txtFiltro", "");

    tap("butCatalogos");
    tapRow("list", "Spring / Summer");
    tap("chkNovidade");
    look("PopupList2");
    tap("butSim");
    look("CatalogoFiltered");

    open(routes::ArtigoDetails, {.codigo = "GOR 01"});
    look("ArtigoDetails-one-size");
    back();
    open(routes::ArtigoDetails, {.codigo = "MAL 05"});
    look("ArtigoDetails");
    turn();
    look("ArtigoDetailsTurned");
    turn();
    for (const int comVolumes : {0, 1}) {
        varGlobal().comVolumes = comVolumes;
        tap("butStock");
        // Until the popup called Carregar has gone, the tap on row 1 and the picture would meet it
        // instead.
        ASSERT_TRUE(waitUntil([this] { return popup() != "Carregar"; }));
        tapRow("list", 1);
        look(popup());
        back();
    }
}

} // namespace
