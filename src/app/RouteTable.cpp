#include "app/RouteTable.h"

#include "app/TamiroHomeView.h"
#include "views/Routes.h"
#include "views/orders/EncomendaLista.h"
#include "views/sync/Configuracoes.h"
#include "views/sync/Sincronizar.h"

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Olvamo_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_HomePlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_OrdersPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_OrdersSkinsPlugin)
Q_IMPORT_QML_PLUGIN(Olvamo_SyncPlugin)

void addRoutes(components::Navigator &navigator)
{
    navigator.add<views::TamiroHomeView>(routes::TamiroHomeView);
    navigator.add<views::EncomendaLista>(routes::EncomendaLista);
    navigator.add<views::Configuracoes>(routes::Configuracoes);
    navigator.add<views::Sincronizar>(routes::Sincronizar);
}
