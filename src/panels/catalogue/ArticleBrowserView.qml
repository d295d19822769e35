pragma ComponentBehavior: Bound
import QtQuick
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.CataloguePanels

// The articles of a browser in the chosen presentation. Only the presentation shown is made, for a hidden
// list would still make the rows in its view.
Item {
    id: view

    required property ArticleBrowser browser
    property string listName: "list"
    property string pictureName: "targetImage"
    property Component rowSkin: CustomListSkinArtigos {
    }
    property Component cellSkin: CustomListSkinMiniaturas {
    }
    readonly property bool showsList: !browser.catalogo || browser.count === 0

    Repeater {
        model: view.showsList ? 1 : 0

        RowList {
            objectName: view.listName
            anchors.fill: parent
            model: view.browser.artigos
            selectedRow: view.browser.index
            emptyGlyph: "search_off"
            onRowTapped: row => view.browser.list_clickHandler(row)

            delegate: view.rowSkin
        }
    }

    Repeater {
        model: view.showsList ? 0 : 1

        PicturePage {
            objectName: "grpCatalogo"
            anchors.fill: parent
            browser: view.browser
            pictureName: view.pictureName
            cellSkin: view.cellSkin
        }
    }
}
