import QtQuick
import Olvamo.Components

// A short status or count in a tinted pill.
Rectangle {
    property alias text: label.text
    property alias tint: label.color

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 2 * Theme.gapSmall)
    implicitHeight: 22
    radius: height / 2
    color: Qt.tint(Theme.surface, Qt.alpha(tint, 0.12))

    Body {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - Theme.gap)
        color: Theme.accent
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
}
