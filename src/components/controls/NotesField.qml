import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// Several lines of text under a caption; it grows with them. Bind `text`, and hand it back in `onTextEdited`.
T.TextArea {
    id: field

    property string label
    // The `objectName` of the caption.
    property string labelName

    signal textEdited

    Layout.fillWidth: true
    implicitWidth: frame.implicitWidth
    implicitHeight: Math.max(2 * Theme.touch, contentHeight + topPadding + bottomPadding)
    padding: Theme.gap
    topPadding: frame.textTop
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.pixelSize: Theme.fontRow
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    activeFocusOnPress: !readOnly
    activeFocusOnTab: !readOnly
    onTextChanged: {
        if (activeFocus)
            textEdited();
    }
    Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
    Accessible.name: label

    background: FieldFrame {
        id: frame

        label: field.label
        labelName: field.labelName
        active: field.activeFocus
        readOnly: field.readOnly
    }
}
