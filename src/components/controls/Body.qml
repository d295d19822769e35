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

    // A text works out its implicit size only once something asks for it, and a layout asks after the
    // text's first layout, which must then shape the text all over again. Asking while the text is built
    // makes that first layout the only one.
    readonly property real implicitSizeAtOnce: implicitWidth
}
