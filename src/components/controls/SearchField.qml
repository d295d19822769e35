import QtQuick
import Olvamo.Components

// A search box. Bind `text`, and hand it back in `onTextEdited`.
Field {
    id: field

    leftPadding: Theme.touch - Theme.gapTiny
    placeholderText: qsTrId("trad.Pesquisar")
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    Accessible.name: placeholderText

    Icon {
        width: Theme.touch
        height: parent.height
        glyph: "search"
    }

    Body {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - x - field.rightPadding
        visible: field.displayText === ""
        text: field.placeholderText
        color: Theme.textMuted
        font: field.font
    }
}
