import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// The foot of a screen with two actions. Unless told otherwise, the secondary one is an editor's cancel.
BottomBar {
    id: bar

    property alias primary: primaryButton
    property alias secondary: secondaryButton
    readonly property bool wide: width >= Theme.wide

    Item {
        Layout.fillWidth: true
        visible: bar.wide
    }

    ActionButton {
        id: secondaryButton

        objectName: "butCancelar"
        Layout.fillWidth: !bar.wide
        Layout.preferredWidth: 180
        text: qsTrId("trad.Cancelar")
        glyph: "close"
    }

    ActionButton {
        id: primaryButton

        Layout.fillWidth: !bar.wide
        Layout.preferredWidth: 180
        glyph: "check"
        primary: true
    }
}
