import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// What the stock rows share: a tick for the selected ones, and a title (`text`) before their further cells.
ListRow {
    id: row

    required property bool picked
    default property alias cells: cells.data

    selected: picked
    leftPadding: Theme.gapSmall
    rightPadding: 25

    content: [
        Icon {
            objectName: "img"
            glyph: row.picked ? "check_circle" : "radio_button_unchecked"
            size: Theme.iconSmall
            color: row.picked ? Theme.accent : Theme.outline
        },
        RowLayout {
            id: cells

            spacing: 0

            RowTitle {
                objectName: "butTitle"
                Layout.preferredWidth: 3
                row: row
                text: row.text
                font.weight: Font.Normal
            }
        }
    ]
}
