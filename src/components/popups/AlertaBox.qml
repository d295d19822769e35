import QtQuick
import QtQuick.Layouts
import Olvamo.Components

AlertaSkin {
    id: box

    required property Alerta view

    preferredWidth: parent.width - 30
    horizontalPadding: 9

    Icon {
        objectName: "butImagem"
        Layout.alignment: Qt.AlignHCenter
        visible: box.view.cImagem
        glyph: "check_circle"
        size: Theme.touch
        color: Theme.success
    }

    Heading {
        objectName: "til"
        Layout.fillWidth: true
        visible: text !== ""
        text: box.view.til
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    ScrollArea {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight
        contentHeight: message.height

        Body {
            id: message

            objectName: "lbl"
            width: parent.width
            padding: Theme.gapSmall
            text: box.view.shown
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
            wrapMode: Text.Wrap
        }
    }

    ActionButton {
        objectName: "butFechar"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 180
        text: qsTrId("trad.Fechar")
        primary: true
        onClicked: box.view.commit()
    }
}
