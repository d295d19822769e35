import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A caption with its value at the right; `text` is the value.
RowLayout {
    id: row

    property string label
    property string text
    property bool strong

    Layout.fillWidth: true
    spacing: Theme.gap

    Body {
        Layout.fillWidth: true
        text: row.label
        color: row.strong ? Theme.text : Theme.textMuted
        font.weight: row.strong ? Font.DemiBold : Font.Normal
    }

    Body {
        text: row.text
        font.pixelSize: row.strong ? Theme.fontHeading : Theme.fontBody
        font.weight: row.strong ? Font.DemiBold : Font.Medium
    }
}
