import QtQuick
import Olvamo.Components
import Olvamo.Clients
import Olvamo.ClientsSkins

ScreenPage {
    id: page

    required property ClienteMoradas view

    title: qsTrId("trad.Moradas") + " - " + view.nome

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.moradas
        selectedRow: page.view.selectedRow
        emptyGlyph: "local_shipping"
        onRowTapped: row => page.view.selectedRow = row

        delegate: CustomListSkinMoradas {
        }
    }

    footer: ActionPair {
        secondary.objectName: "butAlterar"
        secondary.text: qsTrId("trad.Alterar")
        secondary.glyph: "edit"
        secondary.enabled: page.view.selectedRow >= 0
        secondary.onClicked: page.view.butAlterar_clickHandler()
        primary.objectName: "butNova"
        primary.text: qsTrId("trad.Nova")
        primary.glyph: "add"
        primary.onClicked: page.view.butNova_clickHandler()
    }
}
