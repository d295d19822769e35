import QtQuick
import Olvamo.Components
import Olvamo.CatalogueSkins
import Olvamo.CataloguePanels

// The articles of a browser in the chosen presentation.
Item {
    id: view

    required property ArticleBrowser browser
    property alias listName: list.objectName
    property alias pictureName: page.pictureName
    property Component rowSkin: CustomListSkinArtigos {
    }
    property alias cellSkin: page.cellSkin

    RowList {
        id: list

        objectName: "list"
        anchors.fill: parent
        visible: !view.browser.catalogo || view.browser.count === 0
        model: view.browser.artigos
        selectedRow: view.browser.index
        emptyGlyph: "search_off"
        onRowTapped: row => view.browser.list_clickHandler(row)

        delegate: view.rowSkin
    }

    PicturePage {
        id: page

        objectName: "grpCatalogo"
        anchors.fill: parent
        visible: !list.visible
        browser: view.browser
    }
}
