import QtQuick
import Olvamo.Components

// The app bar's button that opens an `OptionsMenu`.
BarButton {
    text: qsTrId("trad.Opcoes")
    glyph: "more_vert"
}
