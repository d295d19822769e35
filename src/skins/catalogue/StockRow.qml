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
        // Its cells share its height, and each centres its text in it.
        RowLayout {
            id: cells

            Layout.fillHeight: true
            spacing: 0

            RowTitle {
                objectName: "butTitle"
                Layout.preferredWidth: 3
                Layout.fillHeight: true
                row: row
                text: row.text
                font.weight: Font.Normal
                verticalAlignment: Text.AlignVCenter
            }
        }
    ]
}
