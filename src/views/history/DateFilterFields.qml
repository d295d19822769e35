import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.History

// The date field and the period button of a `DateFilter`.
RowLayout {
    id: fields

    required property DateFilter filter
    property bool wide

    Layout.fillWidth: false
    spacing: Theme.gapSmall

    PickerField {
        objectName: "txtData"
        implicitWidth: fields.wide ? 200 : 126
        label: fields.filter.entreDatas ? qsTrId("trad.Data") : qsTrId("trad.Ate")
        text: fields.filter.text
        glyph: fields.wide ? "event" : ""
        onClicked: fields.filter.showDatePicker()
    }

    IconButton {
        objectName: "butDatas"
        Layout.fillHeight: true
        text: qsTrId("trad.EntreDatas")
        glyph: "date_range"
        labelled: fields.wide
        ink: fields.filter.entreDatas ? Theme.textOnAccent : Theme.accent
        fill: fields.filter.entreDatas ? Theme.accent : Theme.accentSoft
        onClicked: fields.filter.showDatePicker2()
    }
}
