import QtQuick
import Olvamo.Components

PickerField {
    required property ComboUp combo

    text: combo.text
    glyph: "expand_more"
    onClicked: combo.openList()
    Accessible.role: Accessible.ComboBox
}
