import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// An order among those of all clients.
ListRow {
    id: row

    required property string label
    required property string message
    required property string picture

    text: label
    rightPadding: Theme.gapSmall

    OrderStateIcon {
        id: stateIcon

        picture: row.picture
        size: 50
    }

    ColumnLayout {
        spacing: Theme.gapTiny

        RowTitle {
            row: row
            text: row.label
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }

        Caption {
            Layout.fillWidth: true
            text: row.message
        }
    }

    Badge {
        visible: row.width >= Theme.wide
        text: stateIcon.caption
        tint: stateIcon.tint
    }

    Icon {
        glyph: "chevron_right"
    }
}
