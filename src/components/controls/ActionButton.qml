import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// A button with a caption. A screen has one primary button at most.
T.Button {
    id: button

    property string glyph
    property bool primary
    property bool destructive
    readonly property color tint: destructive ? Theme.danger : Theme.accent
    readonly property color ink: primary ? Theme.textOnAccent : tint

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.gap
    verticalPadding: Theme.gapTiny
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchFeedback {
        button: button
        ink: button.ink
        fill: button.primary ? button.tint : button.flat ? Theme.none : button.destructive ? Theme.dangerSoft : Theme.accentSoft
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.gapSmall

            Icon {
                visible: glyph !== ""
                glyph: button.glyph
                size: 20
                color: button.ink
            }

            Body {
                Layout.fillWidth: true
                text: button.text
                color: button.ink
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }
}
