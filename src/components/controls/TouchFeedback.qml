import QtQuick
import QtQuick.Templates as T
import Olvamo.Components

// The background of anything that can be tapped: it darkens under the finger and shows the keyboard focus.
Rectangle {
    required property T.AbstractButton button
    property color fill: Theme.none
    property color ink: Theme.text

    color: Qt.tint(fill, Qt.alpha(ink, button.down ? 0.14 : button.hovered ? 0.05 : 0))
    radius: Theme.radius
    border.width: button.visualFocus ? 2 : 0
    border.color: ink
}
