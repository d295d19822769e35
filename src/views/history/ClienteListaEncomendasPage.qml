import QtQuick
import Olvamo.Components
import Olvamo.History
import Olvamo.OrdersSkins

ScreenPage {
    id: page

    required property ClienteListaEncomendas view

    title: view.title

    RowList {
        id: list

        objectName: "list"
        anchors.fill: parent
        model: page.view.encomendas
        selectedRow: page.view.selectedRow
        emptyGlyph: "shopping_cart"
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: CustomListSkinEncomendas {
        }
    }

    // Always open: a pop-up would hide the very row that it works on.
    footer: ActionBar {
        FooterButton {
            objectName: "Consultar"
            enabled: list.count > 0
            text: qsTrId("trad.Consultar")
            glyph: wide ? "visibility" : ""
            onClicked: page.view.consultar_clickHandler()
        }

        FooterButton {
            objectName: "Editar"
            enabled: list.count > 0
            text: qsTrId("trad.Editar")
            glyph: wide ? "edit" : ""
            onClicked: page.view.editar_clickHandler()
        }

        FooterButton {
            objectName: "Nova"
            text: qsTrId("trad.Nova")
            glyph: "add"
            primary: true
            onClicked: page.view.nova_clickHandler()
        }
    }
}
