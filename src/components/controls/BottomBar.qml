import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A strip along the foot of a screen, with its children in a row.
Rectangle {
    id: bar

    default property alias content: row.data

    implicitHeight: Math.max(Theme.touch, row.implicitHeight) + 2 * Theme.gapSmall
    color: Theme.surface

    Divider {
    }

    RowLayout {
        id: row

        x: Theme.margin
        width: bar.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
    }
}
