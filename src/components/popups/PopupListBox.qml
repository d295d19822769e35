pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property PopupList view

    title: view.title
    // Half a phone's width would not hold the two buttons.
    preferredWidth: Math.max(parent.width / 2, 320)
    preferredHeight: Math.max(parent.height / 2, 280)

    RowList {
        id: list

        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: box.view.dataProvider

        delegate: CheckField {
            required property int index
            required property string label
            required property bool picked

            width: list.width
            text: label
            ticked: picked
            exclusive: !box.view.allowMultipleSelection
            onClicked: box.view.list_clickHandler(index)
        }
    }

    DialogButtons {
        popup: box.view
    }
}
