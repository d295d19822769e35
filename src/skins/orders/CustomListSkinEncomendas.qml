import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// An order among those of one client.
ListRow {
    id: row

    required property string title
    required property string valor
    required property string quantidade
    required property string entrega
    required property string picture

    text: qsTrId("trad.NEnc") + " " + title

    OrderStateIcon {
        id: stateIcon

        picture: row.picture
    }

    ColumnLayout {
        spacing: Theme.gapTiny

        RowTitle {
            row: row
            text: row.title
            font.pixelSize: Theme.fontTitle
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontRow
        }

        GridLayout {
            columns: row.width >= Theme.wide ? 3 : 2
            columnSpacing: 17
            rowSpacing: 2

            Caption {
                text: row.valor
                color: Theme.text
                font.weight: Font.DemiBold
            }

            Caption {
                text: qsTrId("trad.Quantidade") + ": " + row.quantidade
            }

            Caption {
                Layout.columnSpan: row.width >= Theme.wide ? 1 : 2
                text: qsTrId("trad.Entrega") + ": " + row.entrega
            }
        }
    }

    Badge {
        visible: row.width >= Theme.wide
        text: stateIcon.caption
        tint: stateIcon.tint
    }
}
