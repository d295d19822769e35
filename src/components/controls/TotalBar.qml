import QtQuick
import Olvamo.Components

// The foot of a list: its total, which is `text`.
BottomBar {
    property alias label: total.label
    property alias text: total.text

    ValueRow {
        id: total

        strong: true
    }
}
