import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A screen's actions as `FooterButton`s, the primary one last. Where there is room they keep to the right.
BottomBar {
    id: bar

    readonly property bool wide: width >= Theme.wide

    Item {
        Layout.fillWidth: true
        visible: bar.wide
    }
}
