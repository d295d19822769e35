import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// An entry of a menu: an icon, a label (`text`), a second line and an arrow.
T.ItemDelegate {
    id: row

    property string glyph
    property string detail

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 80
    leftPadding: Theme.margin
    rightPadding: Theme.gapSmall
    focusPolicy: Theme.strongFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: TouchFeedback {
        button: row
        fill: Theme.surface
        radius: Theme.radiusLarge
        border.width: row.visualFocus ? 2 : 1
        border.color: row.visualFocus ? Theme.accent : Theme.divider
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        IconDisc {
            glyph: row.glyph
            size: Theme.touch
        }

        ColumnLayout {
            spacing: 2

            Heading {
                Layout.fillWidth: true
                text: row.text
                wrapMode: row.detail === "" ? Text.WordWrap : Text.NoWrap
                fontSizeMode: row.detail === "" ? Text.FixedSize : Text.HorizontalFit
                minimumPixelSize: Theme.fontBody
            }

            Caption {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }

        Icon {
            glyph: "chevron_right"
        }
    }
}
