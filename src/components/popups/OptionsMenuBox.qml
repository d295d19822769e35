pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property OptionsMenu view

    x: parent.width - width - Theme.gapSmall
    y: Math.min(Theme.barHeight, parent.height - height)
    preferredWidth: 290
    horizontalPadding: 0
    verticalPadding: Theme.gap
    closePolicy: T.Popup.CloseOnReleaseOutside

    RowList {
        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: Theme.barHeight * count
        model: box.view.entries
        onRowTapped: row => box.view.list_clickHandler(row)

        delegate: ListRow {
            id: entry

            required property string name
            required property string caption
            required property string glyph
            required property bool destructive

            objectName: name
            height: Theme.barHeight
            verticalPadding: 0
            text: caption
            Accessible.role: Accessible.MenuItem

            Icon {
                glyph: entry.glyph
                color: entry.destructive ? Theme.danger : Theme.accent
            }

            Body {
                Layout.fillWidth: true
                text: entry.caption
                color: entry.destructive ? Theme.danger : Theme.text
                font.pixelSize: Theme.fontRow
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
    }
}
