import QtQuick
import QtQuick.Layouts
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
    footer: BottomBar {
        Item {
            Layout.fillWidth: true
            visible: page.wide
        }

        MenuButton {
            objectName: "Consultar"
            enabled: list.count > 0
            text: qsTrId("trad.Consultar")
            glyph: page.wide ? "visibility" : ""
            onClicked: page.view.consultar_clickHandler()
        }

        MenuButton {
            objectName: "Editar"
            enabled: list.count > 0
            text: qsTrId("trad.Editar")
            glyph: page.wide ? "edit" : ""
            onClicked: page.view.editar_clickHandler()
        }

        MenuButton {
            objectName: "Nova"
            text: qsTrId("trad.Nova")
            glyph: "add"
            primary: true
            onClicked: page.view.nova_clickHandler()
        }
    }

    component MenuButton: ActionButton {
        Layout.fillWidth: true
        Layout.maximumWidth: 200
        horizontalPadding: Theme.gapSmall
    }
}
