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

    text: title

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

        Flow {
            Layout.fillWidth: true
            spacing: 17

            Caption {
                text: row.valor
                color: Theme.text
                font.weight: Font.DemiBold
            }

            Caption {
                text: qsTrId("trad.Quantidade") + ": " + row.quantidade
            }

            Caption {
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
