#include "sync/DatabaseExchange.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/GlobalDAO.h"
#include "services/webservice1/WebService1.h"

#include <QCoreApplication>

namespace synchronisation {

void sendDatabase(const Outcome &tell)
{
    QByteArray file;
    if (soap::attempt([&] { file = dao::GlobalDAO::readDatabase(); }))
        return tell(Traduz("trad.msn19"));

    const auto onResult = [tell](std::optional<bool> sent) {
        tell(sent.value_or(false) ? Traduz("trad.msn18") : Traduz("trad.msn19"));
    };
    services::WebService1()
        .EnviarBaseDados(varGlobal().deviceIdentifier(), file)
        .then(qApp, onResult, [tell](const soap::Fault &fault) { tell(fault.text()); });
}

void receiveDatabase(const Outcome &tell)
{
    const auto onResult = [tell](const services::TablesCall::Result &result) {
        const formats::Table rows = result ? result->value("Table") : formats::Table();
        const bool replaced = !rows.isEmpty() && !soap::attempt([&] {
            dao::GlobalDAO::replaceDatabase(rows[0]["BaseDados"].toByteArray());
        });
        tell(replaced ? Traduz("trad.msn20") : Traduz("trad.BDNaoRecebida"));
    };
    services::WebService1()
        .ReceberBaseDados(varGlobal().deviceIdentifier())
        .then(qApp, onResult, [tell](const soap::Fault &fault) { tell(fault.text()); });
}

} // namespace synchronisation
