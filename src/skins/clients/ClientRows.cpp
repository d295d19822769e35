#include "skins/clients/ClientRows.h"

#include "formats/Amounts.h"
#include "formats/Dates.h"
#include "platform/Device.h"

namespace views {
namespace {

/// The last invoice lies a year or more away, in either direction.
bool isDormant(const dao::Cliente &cliente)
{
    const QDate invoiced = formats::convertMyDate2(cliente.UltMovData);
    if (!invoiced.isValid())
        return false;
    const std::chrono::milliseconds away(std::abs(invoiced.startOfDay().msecsTo(platform::device().now())));
    return away >= std::chrono::days(365);
}

QString DevolvePendente(const dao::Cliente &cliente)
{
    return cliente.pendentes == 0 ? "" : QString("(%1)").arg(cliente.pendentes);
}

QString DevolveTextoDocumentos(const dao::Cliente &cliente)
{
    if (cliente.UltMovData.isEmpty())
        return "";
    return cliente.UltMovData + " (" + formats::DevolveValor(cliente.UltMovValor) + ')';
}

QString identification(const dao::Cliente &cliente)
{
    return cliente.morada3.isEmpty() ? cliente.codigo : cliente.codigo + " · " + cliente.morada3;
}

} // namespace

ClientRows::ClientRows()
{
    addRole("active", &dao::Cliente::isActive);
    addRole("dormant", isDormant);
    addRole("identification", identification);
    addRole("openItems", DevolvePendente);
    addRole("lastInvoice", DevolveTextoDocumentos);
}

} // namespace views
