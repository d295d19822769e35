import QtQuick
import QtQuick.Layouts
import Olvamo.Agenda
import Olvamo.Components

AlertaSkin {
    id: box

    required property AdicionarAssunto view

    title: view.adding ? qsTrId("trad.NovoAssunto") : qsTrId("trad.EditarAssunto")

    RowLayout {
        Field {
            objectName: "txt1"
            label: qsTrId("trad.Assunto")
            text: box.view.message
            onTextEdited: box.view.message = text
        }

        IconButton {
            objectName: "butEliminar"
            visible: !box.view.adding
            text: qsTrId("trad.Eliminar")
            glyph: "delete"
            labelled: box.width >= Theme.wide
            ink: Theme.danger
            fill: Theme.dangerSoft
            onClicked: box.view.butEliminar_clickHandler()
        }
    }

    DialogButtons {
        popup: box.view
        commits: false
        confirm.onClicked: box.view.butSim_clickHandler()
    }
}
