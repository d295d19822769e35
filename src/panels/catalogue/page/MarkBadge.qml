import QtQuick
import Olvamo.Components

// Marks the article on the page as a novelty or a promotion.
Rectangle {
    property alias text: label.text

    width: 60
    height: 24
    radius: height / 2

    Body {
        id: label

        anchors.centerIn: parent
        color: Theme.textOnAccent
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
}
