import QtQuick
import QtQuick.Templates as T
import Olvamo.Components

// Scrolls up and down, and keeps the field that has the focus in view when the keyboard takes its room.
Flickable {
    id: area

    readonly property Item focused: Window.activeFocusItem

    function revealFocused() {
        let ancestor = focused;
        while (ancestor && ancestor !== contentItem)
            ancestor = ancestor.parent;
        if (!ancestor || !(focused as TextInput || focused as TextEdit))
            return;
        const top = focused.mapToItem(contentItem, 0, 0).y;
        const wanted = Math.min(Math.max(contentY, top + focused.height + Theme.gap - height), top - Theme.gapLarge);
        contentY = Math.max(0, Math.min(wanted, contentHeight - height));
    }

    clip: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    onFocusedChanged: revealFocused()
    onHeightChanged: revealFocused()

    T.ScrollIndicator.vertical: ScrollMark {
    }
}
