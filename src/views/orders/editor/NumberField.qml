import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Orders

// A field of the article panel's own keypad. A real keyboard types into it too, but the device's stays away.
Field {
    id: input

    required property ArticlePanel panel
    required property int field
    property alias unit: unitLabel.text
    readonly property bool marked: panel.markedField === field

    function startEntry() {
        forceActiveFocus();
        panel.field_clickHandler(field);
    }

    Layout.preferredHeight: Theme.touch
    topPadding: 22
    enabled: panel.isEnabled(field)
    text: panel.texts[field]
    activeFocusOnPress: false
    inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoTextHandles | Qt.ImhNoEditMenu
    selectionColor: Theme.none
    selectedTextColor: color
    onTextEdited: panel.field_changeHandler(text)
    onActiveFocusChanged: {
        if (activeFocus)
            startEntry();
    }
    Keys.onPressed: {
        if (panel.novoFocus)
            selectAll();
    }

    background: FieldFrame {
        label: input.label
        labelName: input.labelName
        labelColor: input.marked ? Theme.text : Theme.textMuted
        readOnly: !input.enabled
        color: input.marked ? Theme.markedNumberField : readOnly ? Theme.background : Theme.plainNumberField
    }

    Body {
        id: unitLabel

        x: parent.width - width - Theme.gap
        y: input.topPadding
        color: input.marked ? Theme.text : Theme.textMuted
    }

    MouseArea {
        anchors.fill: parent
        onClicked: input.startEntry()
    }
}
