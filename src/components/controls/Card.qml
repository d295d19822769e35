import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A titled group on a form. Its children are laid out in `columns` columns.
Rectangle {
    id: card

    default property alias content: grid.data
    property string title
    property alias columns: grid.columns

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    implicitHeight: grid.y + grid.implicitHeight + Theme.margin
    color: Theme.surface
    radius: Theme.radiusLarge
    border.color: Theme.divider

    Body {
        id: heading

        x: Theme.margin
        y: Theme.margin
        width: grid.width
        visible: text !== ""
        text: card.title
        color: Theme.accent
        font.weight: Font.DemiBold
    }

    GridLayout {
        id: grid

        x: Theme.margin
        y: Theme.margin + (card.title !== "" ? heading.height + Theme.gap : 0)
        width: card.width - 2 * x
        columns: 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
    }
}
