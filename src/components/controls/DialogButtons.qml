import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// The confirming and the cancelling button of a pop-up; one above the other in a narrow one.
GridLayout {
    id: buttons

    required property PopupView popup
    property alias confirm: confirm
    property alias cancel: cancel
    // Off when the pop-up checks its entries first, in `confirm.onClicked`.
    property bool commits: true

    Layout.alignment: Qt.AlignRight
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.maximumWidth: confirm.visible ? 360 : 180
    columns: parent.width < 240 ? 1 : 2
    columnSpacing: Theme.gapSmall
    rowSpacing: Theme.gapSmall

    ActionButton {
        id: confirm

        objectName: "butSim"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTrId("trad.OK")
        primary: true
        onClicked: {
            if (buttons.commits)
                buttons.popup.commit();
        }
    }

    ActionButton {
        id: cancel

        objectName: "butNao"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: qsTrId("trad.Cancelar")
        onClicked: buttons.popup.cancel()
    }
}
