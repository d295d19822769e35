import QtQuick
import Olvamo.Components

// An icon on a tinted tile, at the start of a row.
Rectangle {
    property alias glyph: icon.glyph
    property alias tint: icon.color
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.3
    color: Qt.alpha(tint, 0.12)

    Icon {
        id: icon

        anchors.centerIn: parent
        size: parent.size * 0.56
        color: Theme.accent
    }
}
