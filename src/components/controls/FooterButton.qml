import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A button of an `ActionBar`. On a phone the buttons share the bar's width equally.
ActionButton {
    readonly property bool wide: Window.width >= Theme.wide

    Layout.fillWidth: !wide
    Layout.preferredWidth: wide ? Math.max(200, implicitWidth) : 1
    horizontalPadding: wide ? Theme.gap : Theme.gapTiny
}
