import QtQuick
import Olvamo.Agenda
import Olvamo.AgendaSkins
import Olvamo.Components

ScreenPage {
    id: page

    required property VisitasLista view

    title: view.title

    toolbar: SearchField {
        objectName: "key"
        text: page.view.firstSearch
        onTextEdited: page.view.key_changeHandler(text)
    }

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.visitas
        emptyGlyph: "place"
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: CustomListSkinVisitas {
        }
    }

    footer: ActionBar {
        FooterButton {
            objectName: "butNova"
            text: qsTrId("trad.NovaVisita")
            glyph: "add"
            primary: true
            onClicked: page.view.butNova_clickHandler()
        }
    }
}
