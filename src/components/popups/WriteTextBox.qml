import QtQuick
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property WriteText view

    title: view.title
    preferredHeight: view.tall ? parent.height - 40 : implicitHeight

    Field {
        objectName: "txt1"
        visible: !box.view.tall
        text: box.view.message
        readOnly: !box.view.paraAlterar
        onTextEdited: box.view.message = text
        Accessible.name: box.title
    }

    ScrollArea {
        id: area

        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: box.view.tall
        contentHeight: notes.height

        NotesField {
            id: notes

            objectName: "txt1"
            width: area.width
            height: Math.max(implicitHeight, area.height)
            text: box.view.message
            readOnly: !box.view.paraAlterar
            onTextEdited: box.view.message = text
            Accessible.name: box.title
        }
    }

    DialogButtons {
        popup: box.view
        confirm.objectName: "butOk"
        confirm.visible: box.view.paraAlterar
        cancel.text: box.view.paraAlterar ? qsTrId("trad.Cancelar") : qsTrId("trad.Fechar")
    }
}
