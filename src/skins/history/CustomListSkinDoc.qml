import QtQuick
import Olvamo.Components

HistoryRow {
    required property bool credit

    glyph: credit ? "undo" : "receipt_long"
    tint: credit ? Theme.warning : Theme.accent
}
