import QtQuick
import Olvamo.Components

// Running text. Never markup, for much of what is shown comes from outside.
Text {
    color: Theme.text
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
