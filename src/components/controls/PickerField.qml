import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// A field that is tapped instead of typed into: a date, a time, a client. Disabled, it only shows its text.
T.AbstractButton {
    id: field

    property string label
    // The `objectName` of the caption.
    property string labelName
    property string glyph

    Layout.fillWidth: true
    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    focusPolicy: Theme.strongFocus
    Accessible.role: Accessible.Button
    Accessible.name: label + " " + text

    background: FieldFrame {
        id: frame

        label: field.label
        labelName: field.labelName
        active: field.down || field.visualFocus
        readOnly: !field.enabled
    }

    Body {
        objectName: "lbl"
        x: Theme.gap
        y: frame.textTop
        width: (icon.visible ? icon.x : field.width - Theme.gap) - x
        text: field.text
        font.pixelSize: Theme.fontRow
    }

    Icon {
        id: icon

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        y: frame.textTop - 1
        visible: field.enabled
        glyph: field.glyph
        size: 22
    }
}
