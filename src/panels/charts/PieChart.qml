import QtQuick
import QtQuick.Layouts
import QtCharts
import Olvamo.Components
import Olvamo.ChartsPanels

// A slice for each category, and the legend beside them.
RowLayout {
    id: chart

    required property ChartData figures
    readonly property var values: figures.values[0] ?? []

    function draw() {
        slices.clear();
        for (let i = 0; i < values.length; ++i) {
            const slice = slices.append("", values[i]);
            slice.color = Theme.chartColors[i];
            slice.borderColor = Theme.surface;
        }
    }

    spacing: Theme.margin
    onValuesChanged: draw()

    ChartCanvas {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: 160
        implicitHeight: 160
        antialiasing: true

        PieSeries {
            id: slices

            size: 1
            holeSize: 0.5
        }
    }

    ChartLegend {
        flow: Flow.TopToBottom
        names: chart.figures.categories
    }
}
