import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Orders

// The buttons under the header and the lines of the order editor.
BottomBar {
    id: bar

    required property Encomenda view
    required property bool showsHeader
    readonly property bool wide: width >= Theme.wide

    objectName: view.readOnly ? "grdButConsultar" : "grdButoes"

    Item {
        Layout.fillWidth: true
        visible: bar.wide
    }

    Action {
        objectName: "butNovoArtigo"
        visible: !bar.view.readOnly
        text: qsTrId("trad.NovoArtigo")
        picture: "add"
        onClicked: bar.view.butNovoArtigo_clickHandler()
    }

    Action {
        objectName: bar.view.readOnly ? "butConsultarArtigos" : "butVerArtigos"
        text: bar.showsHeader ? qsTrId("trad.VerArtigos") : qsTrId("trad.Alterar")
        picture: bar.showsHeader ? "list" : "edit"
        onClicked: bar.view.butVerArtigos_clickHandler()
    }

    Action {
        objectName: "butConfirmar"
        visible: !bar.view.readOnly && bar.view.offersConfirm
        text: qsTrId("trad.Confirmar")
        picture: "check"
        primary: true
        onClicked: bar.view.butConfirmar_clickHandler()
    }

    Action {
        objectName: "butEnviarEmail"
        visible: bar.view.readOnly
        text: qsTrId("trad.EnviarEmail")
        picture: "mail"
        onClicked: bar.view.butEnviarEmail_clickHandler()
    }

    // Three captions leave no room for pictures on a phone.
    component Action: ActionButton {
        property string picture
        readonly property bool roomy: Window.width >= Theme.wide

        Layout.fillWidth: !roomy
        Layout.preferredWidth: roomy ? 200 : 1
        horizontalPadding: Theme.gapTiny
        glyph: roomy ? picture : ""
    }
}
