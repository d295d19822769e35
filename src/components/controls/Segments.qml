pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// A choice among a few captions side by side. Bind `current`, and change the state in `onChosen`.
// Each segment is named after the control and its position: "ordem0", "ordem1".
Rectangle {
    id: segments

    property var captions: []
    property int current

    signal chosen(int index)

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.surfaceMuted

    Row {
        Repeater {
            model: segments.captions

            ActionButton {
                required property int index
                required property string modelData

                objectName: segments.objectName + index
                width: segments.width / segments.captions.length
                height: segments.height
                horizontalPadding: Theme.gapTiny
                text: modelData
                flat: true
                primary: index === segments.current
                onClicked: segments.chosen(index)
                Accessible.role: Accessible.RadioButton
                Accessible.checked: primary
            }
        }
    }
}
