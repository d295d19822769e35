import QtQuick
import Olvamo.Components

// A Material icon by its name, such as "shopping_cart", drawn as the font's character of that name.
Text {
    property string glyph
    property int size: Theme.icon

    text: Glyphs.character(glyph)
    color: Theme.textMuted
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
