import QtQuick
import Olvamo.CatalogueSkins

// An article of the order editor's chooser, whose message joins its reference and the client's price.
CustomListSkinArtigos {
    id: row

    message: row.referencia + "   " + row.preco
}
