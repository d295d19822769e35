import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CataloguePanels
import Olvamo.Orders
import Olvamo.OrdersSkins

// The article chooser of the order editor.
ColumnLayout {
    id: chooser

    required property Encomenda view

    objectName: "PainelProdutos"
    spacing: 0

    BottomBar {
        Layout.fillWidth: true

        ArticleSearchBar {
            browser: chooser.view.produtos
            fieldName: "txtFiltroPR"
        }

        IconButton {
            objectName: "burAdicionarArtLivre"
            text: qsTrId("trad.ArtigoLivre")
            glyph: "post_add"
            labelled: chooser.width >= Theme.wide
            fill: Theme.accentSoft
            onClicked: chooser.view.burAdicionarArtLivre_clickHandler()
        }
    }

    Divider {
        Layout.fillWidth: true
    }

    ArticleBrowserView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        browser: chooser.view.produtos
        listName: "listProdutos"
        pictureName: "targetImage1"
        rowSkin: CustomListSkinArtigosEnc {
        }
        cellSkin: CustomListSkinMiniaturasEnc {
        }
    }
}
