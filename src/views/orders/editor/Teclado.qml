pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Orders

// The keypad of the article panel.
GridLayout {
    id: keypad

    required property ArticlePanel panel

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]

        Key {
            required property int index
            required property string modelData

            objectName: "butN" + text
            Layout.row: Math.floor(index / 3)
            Layout.column: index % 3
            Layout.columnSpan: text === "0" ? 2 : 1
            text: modelData
            onClicked: keypad.panel.AdicionaValor(text)
        }
    }

    Key {
        objectName: "butNN"
        Layout.row: 3
        Layout.column: 2
        text: "."
        onClicked: keypad.panel.AdicionaValor(text)
    }

    Key {
        objectName: "butNR"
        Layout.row: 0
        Layout.column: 3
        Layout.rowSpan: 2
        text: qsTrId("trad.Apagar")
        glyph: "backspace"
        onClicked: keypad.panel.RetiraValor()
    }

    Key {
        objectName: "butN10"
        Layout.row: 2
        Layout.column: 3
        Layout.rowSpan: 2
        text: qsTrId("trad.Seguinte")
        glyph: "keyboard_tab"
        primary: true
        onClicked: keypad.panel.MudaFocus()
    }

    component Key: KeyButton {
        Layout.fillHeight: true
    }
}
