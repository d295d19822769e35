import QtQuick
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property Carregar view

    preferredWidth: parent.width - 30
    horizontalPadding: 9
    verticalPadding: Theme.gapLarge

    Busy {
        Layout.alignment: Qt.AlignHCenter
    }

    Body {
        objectName: "lbl"
        Layout.fillWidth: true
        text: box.view.msg
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
