/*
 * Pairs each route with the view class that the navigator uses for it, and refers to the
 * registration function of each QML module listed here. The two halves do not call each other, but
 * they share an object file: the call to addRoutes brings that file into the program, and the
 * references to the modules come with it. A new screen needs a line in addRoutes; a new module
 * needs a declaration and an entry in the array.
 */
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

/// The type registration of each module, which the engine calls when it first imports the module. Taken here,
/// so that the linker keeps them, as it keeps only what something uses of a static library.
void qml_register_types_Olvamo_Agenda();
// Qt generates these functions and names them after the module's URI with underscores for dots, so
// this one belongs to Olvamo.AgendaSkins. They are declared outside any namespace because that is
// where Qt defines them, and a misspelt name shows up only when the program is linked.
void qml_register_types_Olvamo_AgendaSkins();
void qml_register_types_Olvamo_CataloguePanels();
void qml_register_types_Olvamo_Catalogue();
void qml_register_types_Olvamo_CatalogueSkins();
void qml_register_types_Olvamo_ChartsPanels();
void qml_register_types_Olvamo_Clients();
void qml_register_types_Olvamo_ClientsSkins();
void qml_register_types_Olvamo_Components();
void qml_register_types_Olvamo_History();
void qml_register_types_Olvamo_HistorySkins();
void qml_register_types_Olvamo_Home();
void qml_register_types_Olvamo_Orders();
void qml_register_types_Olvamo_OrdersSkins();
void qml_register_types_Olvamo_Sync();

using ModuleRegistration = void (*)();
// Seen from outside this file, which a constant at namespace scope otherwise is not: the compiler keeps it.
extern const ModuleRegistration moduleRegistrations[];
// Taking an address calls nothing; it only leaves a reference that the linker must resolve, which
// pulls in the object file that defines the function. A declaration above without an entry here
// makes no such reference. The order of the entries has no effect.
const ModuleRegistration moduleRegistrations[] = {
    &qml_register_types_Olvamo_Agenda,
    &qml_register_types_Olvamo_AgendaSkins,
    &qml_register_types_Olvamo_CataloguePanels,
    &qml_register_types_Olvamo_Catalogue,
    &qml_register_types_Olvamo_CatalogueSkins,
    &qml_register_types_Olvamo_ChartsPanels,
    &qml_register_types_Olvamo_Clients,
    &qml_register_types_Olvamo_ClientsSkins,
    &qml_register_types_Olvamo_Components,
    &qml_register_types_Olvamo_History,
    &qml_register_types_Olvamo_HistorySkins,
    &qml_register_types_Olvamo_Home,
    &qml_register_types_Olvamo_Orders,
    &qml_register_types_Olvamo_OrdersSkins,
    &qml_register_types_Olvamo_Sync,
};

// The Tamiro constructor calls this before it lists the layouts and pushes the home route, so the
// table is complete by then.
void addRoutes(components::Navigator &navigator)
{
    // The class and the route constant share a name but are separate things, and a line copied for
    // another screen needs both changed.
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
    // This class and VendasGrafico have no header of their own name above; SalesChart.h is the one
    // view header whose name matches no class here.
    navigator.add<views::ClienteGrafico>(routes::ClienteGrafico);
    navigator.add<views::Analises>(routes::Analises);
    navigator.add<views::VendasGrafico>(routes::VendasGrafico);

    navigator.add<views::ArtigosLista>(routes::ArtigosLista);
    navigator.add<views::ArtigoDetails>(routes::ArtigoDetails);

    navigator.add<views::EncomendaLista>(routes::EncomendaLista);
    navigator.add<views::Encomenda>(routes::Encomenda);

    navigator.add<views::VisitasLista>(routes::VisitasLista);
    // Here and for Marcacao the namespace matters: dao has record types with the same names as
    // these screens.
    navigator.add<views::Visita>(routes::Visita);
    navigator.add<views::MarcacoesLista>(routes::MarcacoesLista);
    navigator.add<views::Marcacao>(routes::Marcacao);
    navigator.add<views::MarcacaoClone>(routes::MarcacaoClone);
    navigator.add<views::MarcacaoClientes>(routes::MarcacaoClientes);
}
