import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// A check box, or a radio button when `exclusive`. Bind `ticked`, and change the state in `onClicked`.
T.AbstractButton {
    id: box

    property bool ticked
    property bool exclusive

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touch, implicitContentHeight)
    horizontalPadding: Theme.gapSmall
    focusPolicy: Theme.strongFocus
    Accessible.role: exclusive ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.checked: ticked

    background: TouchFeedback {
        button: box
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            glyph: box.exclusive ? (box.ticked ? "radio_button_checked" : "radio_button_unchecked") : (box.ticked ? "check_box" : "check_box_outline_blank")
            color: box.ticked && box.enabled ? Theme.accent : Theme.textMuted
        }

        Body {
            Layout.fillWidth: true
            text: box.text
            wrapMode: Text.Wrap
        }
    }
}
