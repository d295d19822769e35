import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A visit. An open one has a bold title, a concluded one a green ground.
ListRow {
    id: row

    required property string title
    required property string report
    required property string duration
    required property string linkedOrder
    required property bool concluded

    text: title
    fill: concluded ? Theme.concludedRow : Theme.plainRow

    IconDisc {
        glyph: row.linkedOrder !== "" ? "shopping_cart" : row.concluded ? "check" : "schedule"
        tint: row.concluded ? Theme.success : Theme.accent
    }

    ColumnLayout {
        spacing: 2

        RowTitle {
            objectName: "title"
            row: row
            text: row.title
            font.weight: row.concluded ? Font.Normal : Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }

        Caption {
            Layout.fillWidth: true
            visible: text !== ""
            text: row.report
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }

    ColumnLayout {
        Layout.fillWidth: false
        spacing: Theme.gapTiny

        Body {
            Layout.alignment: Qt.AlignRight
            text: row.duration
            font.weight: Font.Medium
        }

        Badge {
            Layout.alignment: Qt.AlignRight
            visible: text !== ""
            text: row.linkedOrder
        }
    }
}
