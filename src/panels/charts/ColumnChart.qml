pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtCharts
import Olvamo.Components
import Olvamo.ChartsPanels

// A group of columns for each category, a colour for each series, and the legend under them.
ColumnLayout {
    id: chart

    required property ChartData figures
    readonly property var values: figures.values

    function draw() {
        columns.clear();
        for (let i = 0; i < values.length; ++i) {
            const set = columns.append("", values[i]);
            set.color = Theme.chartColors[i];
            set.borderColor = Theme.none;
        }
    }

    spacing: Theme.gapTiny
    onValuesChanged: draw()

    // The chart renders its scene on the next turn of the event loop, and again for each change after that. So
    // figures that change after it was built give it its new size, and its own layout, before that render.
    Connections {
        target: chart.figures

        function onAssigned() {
            legend.forceLayout();
            chart.ensurePolished();
            chart.figures.layOutScenes();
        }
    }

    RowLayout {
        Layout.topMargin: Theme.gapSmall
        Layout.fillHeight: true
        Layout.preferredHeight: 180
        Layout.minimumHeight: 140
        spacing: Theme.gapTiny

        Item {
            id: ticks

            objectName: "ticks"
            Layout.fillHeight: true
            implicitWidth: 32

            Repeater {
                model: chart.figures.ticks

                Caption {
                    required property int index
                    required property string modelData

                    x: ticks.width - width
                    y: ticks.height * index / (chart.figures.ticks.length - 1) - height / 2
                    text: modelData
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        ChartCanvas {
            id: canvas

            objectName: "canvas"
            Layout.fillWidth: true
            Layout.fillHeight: true

            BarSeries {
                id: columns

                barWidth: chart.values.length > 2 ? 0.82 : 0.66

                axisX: BarCategoryAxis {
                    categories: chart.figures.categories
                    visible: false
                }

                // The other name of ValueAxis, and the only one that qmllint 6.4 finds.
                axisY: ValuesAxis {
                    min: chart.figures.minimum
                    max: chart.figures.maximum
                    tickCount: chart.figures.ticks.length
                    labelsVisible: false
                    lineVisible: false
                    gridLineColor: Theme.divider
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.iconSmall

        Row {
            objectName: "categories"
            x: canvas.x

            Repeater {
                id: captions

                model: chart.figures.categories

                Caption {
                    required property string modelData

                    width: canvas.width / captions.count
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: width < 30 ? Theme.fontTiny : Theme.fontCaption
                    elide: Text.ElideNone
                }
            }
        }
    }

    ChartLegend {
        id: legend

        Layout.fillWidth: true
        Layout.topMargin: Theme.gapTiny
        Layout.leftMargin: Theme.gapSmall
        names: chart.figures.legend
    }
}
