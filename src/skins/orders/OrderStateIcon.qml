import QtQuick
import Olvamo.Components

// How far an order has come, by the name of its picture.
IconDisc {
    required property string picture
    readonly property var look: ({
            "imageEmPreparacao": ["edit", Theme.warning, qsTrId("trad.EmPreparacao")],
            "imageSemSincro": ["cloud_upload", Theme.accent, qsTrId("trad.PorEnviar")],
            "imageSincro": ["cloud_done", Theme.success, qsTrId("trad.Sincronizada")],
            "imageAnulSincro": ["lock", Theme.textMuted, qsTrId("trad.Fechada")]
        })[picture]
    readonly property string caption: look[2]

    objectName: picture
    glyph: look[0]
    tint: look[1]
    Accessible.role: Accessible.Graphic
    Accessible.name: caption
}
