import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A short list under a heading, shown whole within a form. Without rows it takes no room.
Rectangle {
    property alias heading: heading
    property alias list: list

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: list.y + list.height + Theme.margin
    visible: list.count > 0
    color: Theme.surface
    radius: Theme.radiusLarge
    border.color: Theme.divider

    Body {
        id: heading

        width: parent.width
        padding: Theme.margin
        bottomPadding: Theme.gapSmall
        color: Theme.accent
        font.weight: Font.DemiBold
    }

    RowList {
        id: list

        x: 1
        y: heading.height
        width: parent.width - 2 * x
        height: count * Theme.touch
        interactive: false
    }
}
