import QtQuick
import QtQuick.Templates as T
import Olvamo.Components

// A button that is an icon. Its `text` is its accessible name, and stands beside the icon when `labelled`.
T.Button {
    id: button

    property string glyph
    property bool labelled
    property color ink: Theme.accent
    property color fill: Theme.none

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.touch
    horizontalPadding: Theme.gap
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchFeedback {
        button: button
        ink: button.ink
        fill: button.fill
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: glyph !== ""
                glyph: button.glyph
                color: button.ink
            }

            Body {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.labelled
                text: button.text
                color: button.ink
                font.weight: Font.Medium
            }
        }
    }
}
