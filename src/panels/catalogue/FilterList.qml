import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// One of the two lists of the filter chooser.
RowList {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.minimumHeight: Theme.touch

    delegate: ChoiceRow {
    }
}
