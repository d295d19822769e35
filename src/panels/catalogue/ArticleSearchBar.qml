import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.CataloguePanels

// The search box and the filter button of a browser, for a screen's toolbar.
RowLayout {
    id: bar

    required property ArticleBrowser browser
    property alias fieldName: field.objectName

    spacing: Theme.gapSmall

    SearchField {
        id: field

        objectName: "txtFiltro"
        text: bar.browser.texto
        onTextEdited: bar.browser.txtFiltro_changeHandler(text)
    }

    ActionButton {
        objectName: "butCatalogos"
        Layout.maximumWidth: bar.Window.width * 0.45
        text: bar.browser.descricaoFiltro
        glyph: bar.browser.filPromocao ? "local_offer" : bar.browser.filNovidade ? "auto_awesome" : "filter_list"
        onClicked: bar.browser.butCatalogos_clickHandler()
        Accessible.description: qsTrId("trad.FiltrarArtigos")
    }
}
