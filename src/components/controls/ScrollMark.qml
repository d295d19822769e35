import QtQuick
import QtQuick.Templates as T
import Olvamo.Components

// Shows that there is more to scroll to.
T.ScrollIndicator {
    implicitWidth: 7
    padding: 2
    minimumSize: 0.08
    visible: size < 0.999

    contentItem: Rectangle {
        radius: 2
        color: Theme.outline
        opacity: 0.6
    }
}
