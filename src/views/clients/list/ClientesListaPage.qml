import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Clients
import Olvamo.ClientsSkins

ScreenPage {
    id: page

    required property ClientesLista view

    title: qsTrId("trad.Clientes")
    subtitle: view.picking ? qsTrId("trad.EscolhaCliente") : ""
    toolbar: [
        SearchField {
            objectName: "key"
            text: page.view.key
            onTextEdited: page.view.key_changeHandler(text)
        },
        ActionButton {
            objectName: "butFiltroRegCam"
            Layout.maximumWidth: page.width * 0.45
            text: page.view.descricaoFiltro
            glyph: "filter_list"
            onClicked: page.view.butFiltroRegCam_clickHandler()
            Accessible.name: qsTrId("trad.Filtro") + " " + text
        }
    ]

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.clientes
        selectedRow: page.view.selectedRow
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: CustomListSkinClientes {
        }
    }

    footer: ActionBar {
        visible: page.view.podeCriarClientes

        FooterButton {
            objectName: "butNov"
            text: qsTrId("trad.NovoCliente")
            glyph: "add"
            primary: true
            onClicked: page.view.butNov_clickHandler()
        }
    }
}
