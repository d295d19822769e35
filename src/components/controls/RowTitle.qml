import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// The title of a list row: underlined while the row is hovered, indented while it is selected. A long one
// takes a second line.
Body {
    required property ListRow row

    Layout.fillWidth: true
    leftPadding: row.selected ? 5 : 0
    font.pixelSize: Theme.fontRow
    font.weight: Font.DemiBold
    font.underline: row.hovered
    wrapMode: Text.Wrap
    maximumLineCount: 2
}
