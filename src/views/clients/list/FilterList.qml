import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// One of the filter pop-up's lists, under its caption.
ColumnLayout {
    property alias caption: caption.text
    property alias list: list

    Layout.preferredWidth: 1
    spacing: Theme.gapTiny

    Body {
        id: caption

        Layout.fillWidth: true
        color: Theme.accent
        font.weight: Font.DemiBold
    }

    RowList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 2 * Theme.touch

        delegate: ChoiceRow {
            horizontalPadding: Theme.gapSmall
            Accessible.name: label !== "" ? label : qsTrId("trad.Nenhum")
        }
    }
}
