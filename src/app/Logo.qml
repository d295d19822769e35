import QtQuick
import Olvamo.Components

// The product's mark: a ring with a point on it, a round of visits.
Item {
    id: logo

    implicitWidth: Theme.touch
    implicitHeight: implicitWidth

    Rectangle {
        anchors.fill: parent
        anchors.margins: logo.width * 0.18
        radius: width / 2
        color: Theme.none
        border.width: logo.width * 0.12
        border.color: Theme.textOnBar
    }

    Rectangle {
        x: logo.width * 0.52
        y: logo.height * 0.14
        width: logo.width * 0.34
        height: width
        radius: width / 2
        color: Theme.logoPoint
        border.width: logo.width * 0.05
        border.color: Theme.bar
    }
}
