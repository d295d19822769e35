pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// An icon, a title with its amount, and details: under the title on a phone, in columns on a tablet.
ListRow {
    id: row

    required property string title
    required property string valor
    required property var details
    property alias glyph: picture.glyph
    property alias tint: picture.tint
    property int titleSize: Theme.fontTitle
    // The amount is a longer text, which a phone shows on a line of its own.
    property bool longAmount
    readonly property bool wide: width >= Theme.wide
    readonly property real detailWidth: wide ? 0.36 * width / details.length : -1

    text: title

    IconDisc {
        id: picture
    }

    GridLayout {
        columns: row.wide ? 3 : row.longAmount ? 1 : 2
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapTiny

        RowTitle {
            row: row
            text: row.title
            font.pixelSize: row.titleSize
            // Fitting a title to its width lays it out more than once even when it fits at its own size, so
            // only a title wider than its room is fitted.
            fontSizeMode: implicitWidth > width ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Theme.fontBody
        }

        RowLayout {
            Layout.row: row.wide ? 0 : 1
            Layout.column: row.wide ? 1 : 0
            Layout.columnSpan: row.wide || row.longAmount ? 1 : 2
            Layout.fillWidth: false
            spacing: Theme.gap

            // Up to three details. Fixed captions cost a row less than a repeater's; a layout leaves out the
            // hidden ones.
            Caption {
                Layout.preferredWidth: row.detailWidth
                visible: row.details.length > 0
                text: visible ? row.details[0] : ""
            }

            Caption {
                Layout.preferredWidth: row.detailWidth
                visible: row.details.length > 1
                text: visible ? row.details[1] : ""
            }

            Caption {
                Layout.preferredWidth: row.detailWidth
                visible: row.details.length > 2
                text: visible ? row.details[2] : ""
            }
        }

        Body {
            Layout.row: row.longAmount && !row.wide ? 2 : 0
            Layout.column: row.wide ? 2 : row.longAmount ? 0 : 1
            Layout.fillWidth: row.longAmount && !row.wide
            Layout.preferredWidth: row.wide ? row.width / (row.longAmount ? 3.5 : 8) : -1
            horizontalAlignment: row.longAmount ? Text.AlignLeft : Text.AlignRight
            text: row.valor
            font.weight: Font.DemiBold
        }
    }
}
