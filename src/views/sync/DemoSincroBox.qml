import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Sync

AlertaSkin {
    id: box

    required property DemoSincro view

    title: qsTrId("trad.BemVindo")

    Body {
        objectName: "lbl1"
        Layout.fillWidth: true
        text: "Antes de começar, é necessário carregar os dados do servidor."
        color: Theme.textMuted
        wrapMode: Text.Wrap
    }

    Field {
        objectName: "txt1"
        label: qsTrId("trad.Nome")
        onTextEdited: box.view.nome = text
    }

    Field {
        objectName: "txt2"
        label: qsTrId("trad.Email")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onTextEdited: box.view.email = text
    }

    Body {
        objectName: "lbl7"
        visible: box.view.refused
        text: "Dados incorrectos."
        color: Theme.danger
    }

    DialogButtons {
        popup: box.view
        commits: false
        confirm.onClicked: box.view.butSim_clickHandler()
    }
}
