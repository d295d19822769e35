import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// A key of a keypad, showing its `glyph` or else its `text`.
T.Button {
    id: key

    property string glyph
    property bool primary
    readonly property color ink: primary ? Theme.textOnAccent : Theme.text

    Layout.fillWidth: true
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Theme.tabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchFeedback {
        button: key
        ink: key.ink
        fill: key.primary ? Theme.accent : Theme.surfaceMuted
    }

    Icon {
        anchors.centerIn: parent
        glyph: key.glyph
        color: key.ink
    }

    Body {
        anchors.centerIn: parent
        visible: key.glyph === ""
        text: key.text
        color: key.ink
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Medium
    }
}
