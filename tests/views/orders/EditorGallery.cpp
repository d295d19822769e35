/*
 * Walks once through the order editor and takes a picture of each state with look, from an empty
 * order to a consulted one. The steps depend on each other: what is confirmed on the way is saved
 * as order 1, which is then read back and opened for consulting. Along the way it checks that no
 * text is cut and that the large grid fits without scrolling.
 */
#include "OrderEditor.h"
#include "support/Gallery.h"

using namespace backoffice::sample;

namespace {

/// Whether the whole item can be seen without scrolling anything.
bool isInView(const QQuickItem *item)
{
    for (const QQuickItem *frame = item->parentItem(); frame; frame = frame->parentItem()) {
        const QRectF room = frame->boundingRect().adjusted(-1, -1, 1, 1);
        // Just ancestors that clip can hide a part, so the others are passed over. The frame is
        // widened by one unit on each side to forgive rounding.
        if (frame->clip() && !room.contains(item->mapRectToItem(frame, item->boundingRect())))
            return false;
    }
    return true;
}

TEST_P(Gallery, OrderEditor)
{
    setUpRepresentative();
    loadBook();
    writePictures({shirt, "CAL 05", scarf});
    startAtHome();
    varGlobal().catalogo = false;
    varGlobal().EncomendasDetalhes = 0;
    openNewOrder(*this);
    look("Encomenda-new");
    tap("butNovoArtigo");
    look("Encomenda-chooser");
    pickArticle(*this, shirt);
    look("Encomenda-picture");
    tap("txtQuantidadeTam");
    // Enters 2, 12 and 6, passes two stops without a digit, and enters 3.
    pressKeys(*this, "2>12>6>>>3");
    look("Encomenda-keypad");
    EXPECT_THAT(cutTexts(), testing::IsEmpty());
    type("txtPreco", "1.234");
    look("Encomenda-reading");
    type("txtPreco", "9,99x");
    look("Encomenda-refused");
    // Replaces the unreadable price, with which butConfirmarArt would stop at a message.
    type("txtPreco", "9,99");
    tap("butEliminarArt");
    look("Encomenda-removal");
    // Closes the question unanswered, so the shirts are still there to confirm.
    back();
    tap("butConfirmarArt");

    // Six colours and seven sizes.
    tap("butNovoArtigo");
    pickArticle(*this, "CAL 05");
    tap("txtQuantidadeTam");
    pressKeys(*this, "4>120");
    look("Encomenda-large-grid");
    // A control that is not interactive does not scroll, so the whole grid has to be in view at
    // once.
    for (const char *name : {"listCores", "listTamanhos", "txtQuantidadeTam", "grpTeclado"})
        EXPECT_TRUE(isInView(control(name)) && !control(name)->property("interactive").toBool()) << name;
    turn();
    look("Encomenda-turned");
    turn();
    tap("butConfirmarArt");

    tap("butNovoArtigo");
    pickArticle(*this, "GOR 01");
    look("Encomenda-one-size");
    back();
    back();

    tap("butNovoArtigo");
    // The last search is still in the field and would leave the catalogue with one article.
    type("txtFiltroPR", "");
    tap("butListCat");
    look("Encomenda-catalogue");
    tap("burAdicionarArtLivre");
    type("txtDescArtLivre", "Window display");
    look("Encomenda-free-text");
    tap("butConfirmarArt");
    look("Encomenda-lines");
    tap("butConfirmar");
    tap("txtObservacoes");
    tap("lblValorEnc");
    look("Encomenda-totals");
    tap("butConfirmar");
    tap("butNao");

    // Needs the save just above: value() fails when there is no order 1.
    dao::Encomenda order = dao::EncomendaDAO::getEncomenda(1).value();
    order.Accao = dao::Accao::Consultar;
    varGlobal().EncomendasDetalhes = 1;
    open(routes::Encomenda, order);
    tap("myCB");
    look("Encomenda-options");
    back();
    tap("butConsultarArtigos");
    look("Encomenda-lines-by-size");
    tapRow("listLinhasEncTam", 2);
    look("Encomenda-consulted");
}

} // namespace
