#include "app/RouteTable.h"

#include "app/TamiroHomeView.h"
#include "views/Routes.h"
#include "views/agenda/MarcacaoClientes.h"
#include "views/agenda/appointments/Marcacao.h"
#include "views/agenda/appointments/MarcacaoClone.h"
#include "views/agenda/appointments/MarcacoesLista.h"
#include "views/agenda/visits/Visita.h"
#include "views/agenda/visits/VisitasLista.h"
#include "views/catalogue/ArtigoDetails.h"
#include "views/catalogue/ArtigosLista.h"
#include "views/clients/addresses/ClienteMorada.h"
#include "views/clients/addresses/ClienteMoradas.h"
#include "views/clients/list/ClientesLista.h"
#include "views/clients/record/ClientesDetails.h"
#include "views/history/Analises.h"
#include "views/history/ClienteListaDocumentos.h"
#include "views/history/ClienteListaEncomendas.h"
#include "views/history/ClientesListaProdVendidos.h"
#include "views/history/ContasCorrente.h"
#include "views/history/DocumentoLinhas.h"
#include "views/history/SalesChart.h"
#include "views/orders/EncomendaLista.h"
#include "views/orders/editor/Encomenda.h"
#include "views/sync/Configuracoes.h"
#include "views/sync/Sincronizar.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Olvamo_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_AgendaSkinsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_CataloguePanelsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_CataloguePlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_CatalogueSkinsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_ChartsPanelsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_ClientsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_ClientsSkinsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_HistoryPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_HistorySkinsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_HomePlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_OrdersPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_OrdersSkinsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_SyncPlugin)

void addRoutes(components::Navigator &navigator)
{
    navigator.add<views::TamiroHomeView>(routes::TamiroHomeView);
    navigator.add<views::Configuracoes>(routes::Configuracoes);
    navigator.add<views::Sincronizar>(routes::Sincronizar);

    navigator.add<views::ClientesLista>(routes::ClientesLista);
    navigator.add<views::ClientesDetails>(routes::ClientesDetails);
    navigator.add<views::ClienteMoradas>(routes::ClienteMoradas);
    navigator.add<views::ClienteMorada>(routes::ClienteMorada);

    navigator.add<views::ClienteListaEncomendas>(routes::ClienteListaEncomendas);
    navigator.add<views::ContasCorrente>(routes::ContasCorrente);
    navigator.add<views::ClienteListaDocumentos>(routes::ClienteListaDocumentos);
    navigator.add<views::DocumentoLinhas>(routes::DocumentoLinhas);
    navigator.add<views::ClientesListaProdVendidos>(routes::ClientesListaProdVendidos);
    navigator.add<views::ClienteGrafico>(routes::ClienteGrafico);
    navigator.add<views::Analises>(routes::Analises);
    navigator.add<views::VendasGrafico>(routes::VendasGrafico);

    navigator.add<views::ArtigosLista>(routes::ArtigosLista);
    navigator.add<views::ArtigoDetails>(routes::ArtigoDetails);

    navigator.add<views::EncomendaLista>(routes::EncomendaLista);
    navigator.add<views::Encomenda>(routes::Encomenda);

    navigator.add<views::VisitasLista>(routes::VisitasLista);
    navigator.add<views::Visita>(routes::Visita);
    navigator.add<views::MarcacoesLista>(routes::MarcacoesLista);
    navigator.add<views::Marcacao>(routes::Marcacao);
    navigator.add<views::MarcacaoClone>(routes::MarcacaoClone);
    navigator.add<views::MarcacaoClientes>(routes::MarcacaoClientes);
}
