pragma ComponentBehavior: Bound
import QtQuick
import Olvamo.Components

// A chart's colours, each with its name, on as many lines as they need.
Flow {
    id: legend

    property alias names: entries.model

    objectName: "legend"
    spacing: Theme.gapSmall

    Repeater {
        id: entries

        Row {
            id: entry

            required property int index
            required property string modelData

            visible: modelData !== ""
            rightPadding: Theme.gap
            spacing: Theme.gapSmall

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.gap
                height: width
                radius: 3
                color: Theme.chartColors[entry.index]
            }

            Caption {
                text: entry.modelData
                color: Theme.text
                elide: Text.ElideNone
            }
        }
    }
}
