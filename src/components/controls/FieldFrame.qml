import QtQuick
import Olvamo.Components

// The box of a form field, with the field's caption inside its top.
Rectangle {
    id: frame

    property string label
    property alias labelName: caption.objectName
    property bool active
    property bool readOnly
    property color labelColor: active && !readOnly ? Theme.accent : Theme.textMuted
    // Where the field's own text starts.
    readonly property int textTop: label !== "" ? 24 : 14

    implicitWidth: 100
    implicitHeight: label !== "" ? 52 : Theme.touch
    radius: Theme.radius
    color: readOnly ? Theme.background : Theme.surface
    border.width: readOnly ? 0 : active ? 2 : 1
    border.color: active ? Theme.accent : Theme.outline

    Caption {
        id: caption

        x: Theme.gap
        y: 7
        width: parent.width - 2 * x
        text: frame.label
        color: frame.labelColor
        font.pixelSize: Theme.fontSmall
        Accessible.ignored: true
    }
}
