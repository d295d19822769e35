import Olvamo.History

SalesChartPage {
}
