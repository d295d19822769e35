import QtQuick
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property DatePickerTwo view

    preferredWidth: parent.width < 500 ? 400 : 500
    padding: parent.width < 500 ? Theme.gapSmall : Theme.margin
    verticalPadding: Theme.margin

    RowLayout {
        spacing: Theme.margin

        DateSteppers {
            label: qsTrId("trad.Inicio")
            date: box.view.date
        }

        DateSteppers {
            label: qsTrId("trad.Fim")
            date: box.view.date2
            suffix: "2"
        }
    }

    RowLayout {
        spacing: Theme.margin

        ActionButton {
            objectName: "butSemanaAnterior"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTrId("trad.SemanaAnterior")
            flat: true
            onClicked: box.view.moveByWeeks(-1)
        }

        ActionButton {
            objectName: "butSemanaSeguinte"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTrId("trad.SemanaSeguinte")
            flat: true
            onClicked: box.view.moveByWeeks(1)
        }
    }

    DialogButtons {
        popup: box.view
    }
}
