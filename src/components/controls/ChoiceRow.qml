import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A row of a list to choose from, with a mark on the selected one.
ListRow {
    id: row

    required property string label

    text: label

    Body {
        Layout.fillWidth: true
        text: row.label
        font.pixelSize: Theme.fontRow
        // A narrow column may need a third line for a long name, and more so beside the mark.
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }

    Icon {
        visible: row.selected
        glyph: "check"
        size: Theme.iconSmall
        color: Theme.accent
    }
}
