import QtQuick
import Olvamo.Components

// A busy indicator. It turns while it is visible.
Icon {
    id: busy

    glyph: "autorenew"
    size: 32
    color: Theme.accent
    Accessible.ignored: false
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("trad.Aguarde")

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        running: busy.visible
    }
}
