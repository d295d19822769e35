pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property TecladoNumerico view

    preferredWidth: parent.width < 400 ? 200 : 300
    padding: Theme.gap

    RowLayout {
        TimeField {
            objectName: "grpHoras"
            labelName: "lblHoras"
            text: box.view.horas
            highlighted: box.view.onHoras
            onClicked: box.view.grpHoras_clickHandler()
            Accessible.name: qsTrId("trad.Horas") + " " + text
        }

        Heading {
            text: ":"
            font.pixelSize: Theme.fontDisplay
        }

        TimeField {
            objectName: "grpMinutos"
            labelName: "lblMinutos"
            text: box.view.minutos
            highlighted: !box.view.onHoras
            onClicked: box.view.grpMinutos_clickHandler()
            Accessible.name: qsTrId("trad.Minutos") + " " + text
        }
    }

    GridLayout {
        columns: 3
        columnSpacing: Theme.gapTiny
        rowSpacing: Theme.gapTiny

        Repeater {
            model: ["butUm", "butDois", "butTres", "butQuatro", "butCinco", "butSeis", "butSete", "butOito", "butNove"]

            KeyButton {
                required property int index
                required property string modelData

                objectName: modelData
                text: index + 1
                onClicked: box.view.adicionaValor(text)
            }
        }

        KeyButton {
            objectName: "butDoisPontos"
            text: ":"
            onClicked: box.view.butDoisPontos_clickHandler()
        }

        KeyButton {
            objectName: "butZero"
            text: "0"
            onClicked: box.view.adicionaValor(text)
        }

        KeyButton {
            objectName: "butApaga"
            text: qsTrId("trad.Limpar")
            glyph: "backspace"
            onClicked: box.view.butApaga_clickHandler()
        }
    }

    DialogButtons {
        popup: box.view
        confirm.objectName: "butOK"
        cancel.objectName: "butCancel"
    }

    component TimeField: T.Button {
        id: field

        property alias labelName: label.objectName

        Layout.fillWidth: true
        implicitHeight: Theme.barHeight

        background: TouchFeedback {
            button: field
            fill: field.highlighted ? Theme.activeTimeField : Theme.idleTimeField
        }

        Heading {
            id: label

            anchors.centerIn: parent
            text: field.text
            font.pixelSize: Theme.fontDisplay
        }
    }
}
