import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Orders

// One article of the order: colours and sizes above the numbers on a phone, beside them where there is room.
// It scrolls only when the device's keyboard takes half of the screen.
ScrollArea {
    id: article

    required property Encomenda view
    readonly property ArticlePanel panel: view.produto
    readonly property bool onItsSide: Window.height < 480 && Window.width > Window.height
    readonly property bool roomy: width >= Theme.wide && !onItsSide
    readonly property bool sideBySide: roomy || onItsSide

    objectName: "PainelProduto"
    contentHeight: parts.height

    GridLayout {
        id: parts

        width: article.width
        height: Math.max(article.height, Layout.minimumHeight)
        columns: article.sideBySide ? 2 : 1
        columnSpacing: 0
        rowSpacing: 0

        ColoursAndSizes {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 80
            Layout.preferredHeight: contentHeight
            panel: article.panel
            roomy: article.roomy
        }

        NumberEntry {
            Layout.rowSpan: article.onItsSide ? 2 : 1
            Layout.fillWidth: !article.sideBySide
            Layout.fillHeight: true
            Layout.preferredWidth: Math.max(340, article.width * 0.42)
            Layout.minimumHeight: implicitHeight
            Layout.maximumHeight: article.sideBySide ? Infinity : 380
            panel: article.panel
            roomy: article.roomy
        }

        ArticleBar {
            Layout.columnSpan: article.roomy ? 2 : 1
            Layout.fillWidth: true
            view: article.view
            panel: article.panel
        }
    }
}
