pragma Singleton
import QtQuick

// The types of appointment, by their stored number.
QtObject {
    readonly property var glyphs: ["people", "phone", "mail"]
    readonly property var captions: [qsTrId("trad.Reuniao"), qsTrId("trad.Telefone"), qsTrId("trad.Email")]
}
