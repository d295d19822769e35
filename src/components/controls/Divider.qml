import QtQuick
import Olvamo.Components

Rectangle {
    width: parent ? parent.width : 0
    implicitHeight: 1
    color: Theme.divider
}
