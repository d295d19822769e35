import QtQuick
import QtCharts
import Olvamo.Components

// A chart that is all plot. Its captions and legend are ours, for Qt's shrink to "..." on a phone.
ChartView {
    plotArea: Qt.rect(0, 1, width, height - 2)
    backgroundColor: Theme.none
    backgroundRoundness: 0
    legend.visible: false
    // Touches belong to the form that scrolls under it.
    enabled: false
    Accessible.role: Accessible.Chart
}
