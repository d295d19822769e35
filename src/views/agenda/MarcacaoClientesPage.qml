import QtQuick
import Olvamo.Agenda
import Olvamo.AgendaSkins
import Olvamo.Components

ScreenPage {
    id: page

    required property MarcacaoClientes view

    title: "Clientes"

    actions: BarButton {
        objectName: "butNenhum"
        text: qsTrId("trad.Nenhum")
        glyph: "block"
        labelled: true
        onClicked: page.view.butNenhum_clickHandler()
    }

    toolbar: SearchField {
        objectName: "key"
        onTextEdited: page.view.key_changeHandler(text)
    }

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.clientes
        emptyGlyph: "people"
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: ClientChoiceRow {
        }
    }
}
