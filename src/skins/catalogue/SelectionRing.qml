import QtQuick
import Olvamo.Components

// Drawn around its parent, a small picture that is the chosen one.
Rectangle {
    anchors.fill: parent
    anchors.margins: -Theme.gapTiny
    radius: Theme.radius + Theme.gapTiny
    color: Theme.none
    border.width: 2
    border.color: Theme.accent
}
