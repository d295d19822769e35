#include "skins/clients/ClientRows.h"

#include "formats/Amounts.h"
#include "formats/Dates.h"
#include "platform/Device.h"

namespace views {
namespace {

QString identification(const dao::Cliente &cliente)
{
    return cliente.morada3.isEmpty() ? cliente.codigo : cliente.codigo + " · " + cliente.morada3;
}

} // namespace

ClientRows::ClientRows()
{
    const auto add = [this](const char *name, auto value) {
        addRole(name, [this, value](const QString &codigo) { return std::invoke(value, read(codigo)); });
    };
    add("codigo", &dao::Cliente::codigo);
    add("nome", &dao::Cliente::nome);
    add("nomeComercial", &dao::Cliente::nomeComercial);
    add("morada3", &dao::Cliente::morada3);
    add("active", &dao::Cliente::isActive);
    add("dormant", isDormant);
    add("identification", identification);
    add("openItems", DevolvePendente);
    add("lastInvoice", DevolveTextoDocumentos);
}

void ClientRows::search(const dao::ClienteFilter &filter)
{
    m_read.clear();
    assign(dao::ClienteDAO::getCodigosClientes(filter));
}

const dao::Cliente &ClientRows::read(const QString &codigo)
{
    if (!m_read.contains(codigo))
        m_read.insert(codigo,
                      dao::ClienteDAO::getAllClientes({.codigo = codigo}).value(0, {.codigo = codigo}));
    return m_read[codigo];
}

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

} // namespace views
