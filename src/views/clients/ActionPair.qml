import QtQuick
import Olvamo.Components

// The foot of a screen with two actions. Unless told otherwise, the secondary one is an editor's cancel.
ActionBar {
    property alias primary: primaryButton
    property alias secondary: secondaryButton

    FooterButton {
        id: secondaryButton

        objectName: "butCancelar"
        text: qsTrId("trad.Cancelar")
    }

    FooterButton {
        id: primaryButton

        glyph: "check"
        primary: true
    }
}
