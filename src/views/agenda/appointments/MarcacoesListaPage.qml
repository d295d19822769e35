import QtQuick
import QtQuick.Layouts
import Olvamo.Agenda
import Olvamo.AgendaSkins
import Olvamo.Components

ScreenPage {
    id: page

    required property MarcacoesLista view

    title: view.title

    toolbar: ComboUpField {
        objectName: "cboFiltro"
        Layout.maximumWidth: page.wide ? 320 : page.width
        label: qsTrId("trad.Estado")
        combo: page.view.cboFiltro
    }

    RowList {
        objectName: "list"
        anchors.fill: parent
        model: page.view.marcacoes
        emptyGlyph: "event"
        onRowTapped: row => page.view.list_clickHandler(row)

        delegate: CustomListSkinMarcacoes {
        }
    }

    footer: ActionBar {
        FooterButton {
            objectName: "butNova"
            text: qsTrId("trad.NovaMarcacao")
            glyph: "add"
            primary: true
            onClicked: page.view.butNova_clickHandler()
        }
    }
}
