import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A screen's primary action, at the end of its `BottomBar`. On a phone it takes the width that is left.
ActionButton {
    readonly property bool wide: Window.width >= Theme.wide

    Layout.alignment: Qt.AlignRight
    Layout.fillWidth: !wide
    Layout.minimumWidth: wide ? 200 : 0
    primary: true
}
