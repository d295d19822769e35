import QtQuick
import Olvamo.Components
import Olvamo.Orders
import Olvamo.OrdersSkins

ScreenPage {
    id: page

    required property EncomendaLista view

    title: view.quotes ? qsTrId("trad.Orcamentos") : qsTrId("trad.Encomendas")
    backButton.objectName: "butVoltar"

    toolbar: SearchField {
        objectName: "key"
        placeholderText: qsTrId("trad.PesquisarCliente")
        text: page.view.filtro
        onTextEdited: page.view.key_changeHandler(text)
    }

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.encomendas
        selectedRow: page.view.selectedRow
        emptyGlyph: page.view.quotes ? "request_quote" : "shopping_cart"
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: CustomListSkinEncomendaLista {
        }
    }

    footer: ActionBar {
        FooterButton {
            objectName: "butNova"
            text: page.view.quotes ? qsTrId("trad.Novo") : qsTrId("trad.Nova")
            glyph: "add"
            primary: true
            onClicked: page.view.butNova_clickHandler()
        }
    }
}
