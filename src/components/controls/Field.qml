import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// One line of text under a caption. Bind `text`, and hand it back in `onTextEdited`.
T.TextField {
    id: field

    property string label
    // The `objectName` of the caption.
    property string labelName

    Layout.fillWidth: true
    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    topPadding: frame.textTop
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.pixelSize: Theme.fontRow
    activeFocusOnPress: !readOnly
    activeFocusOnTab: !readOnly
    // A long text shows its start until it is edited.
    autoScroll: activeFocus
    Accessible.name: label

    background: FieldFrame {
        id: frame

        label: field.label
        labelName: field.labelName
        active: field.activeFocus
        readOnly: field.readOnly
    }
}
