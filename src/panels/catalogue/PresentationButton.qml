import QtQuick
import Olvamo.Components
import Olvamo.CataloguePanels

// The app bar's button that leads to the other presentation of a browser.
BarButton {
    required property ArticleBrowser browser

    objectName: "butListCat"
    text: browser.catalogo ? qsTrId("trad.Lista") : qsTrId("trad.Catalogo")
    glyph: browser.catalogo ? "view_list" : "photo_library"
    onClicked: browser.butListCat_clickHandler()
}
