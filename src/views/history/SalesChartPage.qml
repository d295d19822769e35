import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.ChartsPanels
import Olvamo.History

ScreenPage {
    id: page

    required property SalesChart view

    title: view.title

    actions: BarButton {
        objectName: "myC"
        text: page.view.span
        glyph: "expand_more"
        labelled: true
        onClicked: page.view.myC_clickHandler()
    }

    background: Rectangle {
        color: Theme.surface
    }

    ScrollArea {
        id: area

        width: parent.width
        height: parent.height
        contentHeight: chart.height + 2 * chart.y

        ColumnChart {
            id: chart

            objectName: "columnchart1"
            x: page.wide ? Theme.gapLarge : Theme.gapSmall
            y: page.wide ? Theme.gapLarge : Theme.margin
            width: area.width - 2 * x
            height: Math.max(area.height - 2 * y, Layout.minimumHeight)
            figures: page.view.expenses
        }
    }
}
