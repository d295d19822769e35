import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A cell of a stock row or of the headings above them. Cells share the width by their `share`.
Body {
    property int share: 2
    property bool heading

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: share
    color: heading ? Theme.textMuted : Theme.text
    font.pixelSize: heading ? Theme.fontSmall : Theme.fontRow
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
