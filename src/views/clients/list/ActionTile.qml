import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Olvamo.Components

// A picture above a caption, in the grid of a client's actions.
T.Button {
    id: tile

    required property int index
    required property string name
    required property string glyph
    required property string caption

    objectName: "grp" + name
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.minimumHeight: 80
    text: caption

    background: TouchFeedback {
        button: tile
        fill: Theme.background
    }

    Icon {
        id: picture

        objectName: "img" + tile.name
        anchors.horizontalCenter: parent.horizontalCenter
        y: (tile.height - height - Theme.gapLarge) / 2 - Theme.gapTiny
        glyph: tile.glyph
        size: 28
        color: Theme.accent
    }

    Body {
        objectName: "lbl" + tile.name
        x: Theme.gapTiny
        y: picture.y + picture.height + Theme.gapTiny
        width: tile.width - 2 * x
        text: tile.caption
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
}
