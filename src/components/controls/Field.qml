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
    // A field that cannot be edited, and so cannot scroll, shows a long text smaller rather than lose its end.
    font.pixelSize: {
        const room = width - leftPadding - rightPadding;
        if (!readOnly || room <= 0 || whole.advanceWidth <= room)
            return Theme.fontRow;
        return Math.max(Theme.fontSmall, Math.floor(Theme.fontRow * room / whole.advanceWidth));
    }
    activeFocusOnPress: !readOnly
    activeFocusOnTab: !readOnly
    // A long text shows its start until it is edited.
    autoScroll: activeFocus
    Accessible.name: label

    TextMetrics {
        id: whole

        font.pixelSize: Theme.fontRow
        font.weight: field.font.weight
        text: field.readOnly ? field.text : ""
    }

    background: FieldFrame {
        id: frame

        label: field.label
        labelName: field.labelName
        active: field.activeFocus
        readOnly: field.readOnly
    }
}
