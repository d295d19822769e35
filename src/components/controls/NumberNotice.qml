import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// Says at once what a number field's text was read as, or that it was not taken and what the field keeps.
Body {
    property bool refused

    Layout.fillWidth: true
    visible: text !== ""
    color: refused ? Theme.danger : Theme.accent
    font.pixelSize: Theme.fontCaption
    font.weight: Font.DemiBold
    wrapMode: Text.Wrap
}
