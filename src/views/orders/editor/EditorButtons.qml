import QtQuick
import Olvamo.Components
import Olvamo.Orders

// The buttons under the header and the lines of the order editor.
ActionBar {
    id: bar

    required property Encomenda view
    required property bool showsHeader

    objectName: view.readOnly ? "grdButConsultar" : "grdButoes"

    FooterButton {
        objectName: "butNovoArtigo"
        visible: !bar.view.readOnly
        text: qsTrId("trad.NovoArtigo")
        glyph: wide ? "add" : ""
        onClicked: bar.view.butNovoArtigo_clickHandler()
    }

    FooterButton {
        objectName: bar.view.readOnly ? "butConsultarArtigos" : "butVerArtigos"
        text: bar.showsHeader ? qsTrId("trad.VerArtigos") : qsTrId("trad.Alterar")
        glyph: !wide ? "" : bar.showsHeader ? "list" : "edit"
        onClicked: bar.view.butVerArtigos_clickHandler()
    }

    FooterButton {
        objectName: "butConfirmar"
        visible: !bar.view.readOnly && bar.view.offersConfirm
        text: qsTrId("trad.Confirmar")
        glyph: wide ? "check" : ""
        primary: true
        onClicked: bar.view.butConfirmar_clickHandler()
    }

    FooterButton {
        objectName: "butEnviarEmail"
        visible: bar.view.readOnly
        text: qsTrId("trad.EnviarEmail")
        glyph: wide ? "mail" : ""
        onClicked: bar.view.butEnviarEmail_clickHandler()
    }
}
