import QtQuick
import Olvamo.History

SalesChartPage {
    subtitle: qsTrId("trad.msn27")
}
