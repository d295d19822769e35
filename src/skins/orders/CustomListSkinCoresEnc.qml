import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.OrdersSkins

// A colour of the article being ordered, with the quantity ordered in it.
GridCell {
    id: cell

    required property color swatch

    horizontalPadding: roomy ? Theme.gap : Theme.gapSmall

    contentItem: RowLayout {
        spacing: cell.roomy ? Theme.gapSmall : 6

        Icon {
            objectName: "img"
            visible: cell.roomy
            glyph: cell.selected ? "radio_button_checked" : "radio_button_unchecked"
            size: Theme.iconSmall
            color: cell.selected ? Theme.accent : Theme.outline
        }

        Rectangle {
            objectName: "swatch"
            implicitWidth: cell.roomy ? 32 : Theme.icon
            implicitHeight: implicitWidth
            radius: height / 2
            color: cell.swatch
            border.color: Qt.darker(cell.swatch, 1.25)
        }

        // On a phone the large type would leave room for neither the quantity nor the other colours.
        Body {
            Layout.fillWidth: true
            leftPadding: cell.selected ? 5 : 0
            text: cell.title
            font.pixelSize: cell.roomy ? 27 : Theme.fontRow
            font.underline: cell.hovered
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            elide: Text.ElideMiddle
        }
    }
}
