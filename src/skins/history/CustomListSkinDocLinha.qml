import QtQuick

HistoryRow {
    glyph: "checkroom"
    longAmount: true
}
