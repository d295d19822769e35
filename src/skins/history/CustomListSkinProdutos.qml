import QtQuick
import Olvamo.Components

HistoryRow {
    glyph: "checkroom"
    titleSize: Theme.fontRow
}
