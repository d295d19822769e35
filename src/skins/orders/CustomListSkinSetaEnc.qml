import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.OrdersSkins

// A size of the article being ordered, with its quantity in the selected colour.
GridCell {
    id: cell

    required property string ordered

    horizontalPadding: roomy ? Theme.margin : Theme.gapTiny
    verticalPadding: Theme.gapTiny

    contentItem: GridLayout {
        columns: cell.roomy ? 3 : 1
        rowSpacing: 0

        Body {
            Layout.fillWidth: true
            text: cell.title
            font.pixelSize: cell.roomy ? Theme.fontTitle : Theme.fontBody
            font.weight: Font.Medium
            font.underline: cell.hovered
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            horizontalAlignment: cell.roomy ? Text.AlignLeft : Text.AlignHCenter
        }

        Body {
            objectName: "quantidade"
            Layout.fillWidth: !cell.roomy
            visible: text !== ""
            text: cell.ordered
            color: Theme.accent
            font.pixelSize: cell.roomy ? Theme.fontTitle : Theme.fontBody
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
        }

        Icon {
            Layout.alignment: Qt.AlignCenter
            visible: cell.roomy
            glyph: "chevron_right"
            size: 16
            color: Theme.outline
        }
    }
}
