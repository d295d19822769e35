import QtQuick
import Olvamo.Components

// The date of a visit or an appointment.
PickerField {
    objectName: "txtData"
    label: qsTrId("trad.Data")
    labelName: "lblData"
    glyph: "event"
}
