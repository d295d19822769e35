pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property ComboUpList view
    readonly property int rowHeight: 44

    preferredWidth: parent.width - 30
    preferredHeight: Math.min(implicitHeight, parent.height - 40)
    horizontalPadding: 0
    verticalPadding: Theme.gap
    closePolicy: T.Popup.CloseOnReleaseOutside

    RowList {
        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: box.rowHeight * Math.max(1, count)
        model: box.view.dados
        selectedRow: box.view.currentRow
        onRowTapped: row => box.view.list_changeHandler(row)

        delegate: ChoiceRow {
            height: box.rowHeight
        }
    }
}
