import QtQuick
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property Alert view

    Body {
        objectName: "message"
        Layout.fillWidth: true
        Layout.margins: Theme.gapTiny
        text: box.view.message
        font.pixelSize: Theme.fontRow
        wrapMode: Text.Wrap
    }

    DialogButtons {
        popup: box.view
        confirm.text: qsTrId("trad.Sim")
        cancel.text: qsTrId("trad.Nao")
    }
}
