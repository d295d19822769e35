/*
 * Sends an order by e-mail through the web service. offerEmail() opens a text pop-up filled with
 * the client's address, and its confirmation leads to send(), which builds the XML and makes the
 * call. The answer arrives later and is announced through the navigator, not through the view that
 * asked.
 */
#include "views/orders/editor/OrderEmail.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "components/popups/Alerta.h"
#include "components/popups/WriteText.h"
#include "dao/ClienteDAO.h"
#include "orders/OrderXml.h"
#include "services/webservice1/WebService1.h"

namespace views {
namespace {

void send(components::Navigator &navigator, const orders::Draft &draft, const QString &recipient)
{
    // When the client's code finds no record, nothing is sent and no message appears.
    if (!dao::ClienteDAO::getClienteByCodigo(draft.cliente().codigo))
        return;

    const orders::OrderXml xml = orders::emailXml(draft.opened(), draft.lines().linhas());
    services::WebService1()
        .EnviarEmailEncomenda(varGlobal().deviceIdentifier(), recipient, xml.encomenda, xml.linhas)
        .then(
            &navigator,
            [&navigator](const services::FlagCall::Result &answer) {
                // An answer without a value counts as not sent.
                const bool sent = answer.value_or(false);
                components::announce(navigator, sent ? Traduz("trad.msn9") : Traduz("trad.msn10"), sent);
            },
            [&navigator](const soap::Fault &fault) { components::announce(navigator, fault.text()); });
}

} // namespace

void offerEmail(components::View &owner, components::Navigator &navigator, const orders::Draft &draft)
{
    using components::WriteText;
    // The callback holds the navigator and the draft by reference, so both must still exist when
    // the recipient is confirmed.
    owner.open<WriteText>(WriteText::Options{.title = Traduz("trad.EnviarEmail"),
                                             .message = draft.cliente().email,
                                             .paraAlterar = true},
                          [&](const QString &recipient) { send(navigator, draft, recipient); });
}

} // namespace views
