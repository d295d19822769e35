import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// The general row: a picture, a title with an amount, and two details under them.
ListRow {
    id: row

    required property string title
    required property string valor
    required property string detail
    required property string detail2
    property alias glyph: picture.glyph
    property alias tint: picture.tint

    text: title

    IconDisc {
        id: picture

        glyph: "description"
    }

    ColumnLayout {
        spacing: 2

        RowLayout {
            RowTitle {
                row: row
                text: row.title
                font.pixelSize: Theme.fontTitle
            }

            Body {
                rightPadding: 5
                text: row.valor
                font.pixelSize: Theme.fontRow
                font.weight: Font.DemiBold
            }
        }

        RowLayout {
            spacing: 29

            Caption {
                text: row.detail
            }

            Caption {
                Layout.fillWidth: true
                text: row.detail2
            }
        }
    }
}
