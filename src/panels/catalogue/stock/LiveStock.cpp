#include "panels/catalogue/stock/LiveStock.h"

#include "Classes/VariaveisGlobais.h"
#include "components/popups/Carregar.h"
#include "panels/catalogue/stock/ArtgoStockLotes.h"
#include "services/webservice1/WebService1.h"

namespace views {
namespace {

/// The wait box belongs to the screen, for it stays even when a turn of the device closes the dialog.
void await(components::View &owner, QPointer<StockDialog> dialog, const services::TablesCall &call)
{
    auto *waitBox = &owner.open<components::Carregar>("A fazer ligação ao servidor...");
    call.then(
        waitBox,
        [=](const services::TablesCall::Result &result) {
            if (dialog && result)
                dialog->showAnswer(result->value("Table"));
            waitBox->fecharAlerta();
        },
        [=](const soap::Fault &fault) {
            // An empty dialog would read as no stock at all.
            if (dialog)
                dialog->cancel();
            waitBox->fecharAlerta();
            waitBox->alert(fault.text());
        });
}

} // namespace

void openLiveStock(components::View &owner, const QString &artigo, const std::optional<QString> &cor,
                   StockPicked picked)
{
    services::WebService1 service;
    const QString device = varGlobal().deviceIdentifier();
    if (varGlobal().comVolumes() != 1) {
        await(owner, &owner.open<ArtigoStock>(artigo, std::move(picked)),
              service.SincronizadoStockArtigoLista(device, artigo));
    } else if (cor) {
        await(owner, &owner.open<ArtgoStockLotes>(artigo, *cor),
              service.SincronizadoStockArtigoCorLotes(device, artigo, *cor));
    }
}

} // namespace views
