/*
 * Searches clients by text, zone and classification, and sends the tapped one on to whatever the
 * global tipoUso asks for. Text, filters and the remembered row live in varGlobal, so a list built
 * later starts where the last one left off. While browsing, a tap opens ClientesOpcoes, and its
 * answer comes back to onPopupCloseOpcoes, which picks the next screen. Several of those screens
 * take their client or filters from varGlobal, so these are written before the push.
 */
#include "views/clients/list/ClientesLista.h"

#include "dao/ClienteDAO.h"
#include "dao/LookupDAO.h"
#include "views/NewOrder.h"
#include "views/clients/list/PopupListCli.h"

namespace views {
namespace {

bool isSet(const QString &filter)
{
    return !filter.isEmpty() && filter != PopupListCli::todas;
}

} // namespace

ClientesLista::ClientesLista(components::Navigator &navigator)
    : Screen(navigator), m_key(varGlobal().filtroClientes())
{
    // An order started from here belongs to no visit.
    varGlobal().IDVisita = 0;
    // search() clears the selection, so the remembered row can only be restored after it; select()
    // then drops a row the new result does not have.
    search();
    select(varGlobal().indexClientes());
    AtribuiDescricaoFiltro();
}

bool ClientesLista::isPicking() const
{
    return varGlobal().tipoUso() == TipoUso::PickForOrder || varGlobal().tipoUso() == TipoUso::PickForVisit;
}

bool ClientesLista::podeCriarClientes() const
{
    return varGlobal().podeCriarClientes() != 0;
}

void ClientesLista::key_changeHandler(const QString &text)
{
    m_key = text;
    search();
    varGlobal().filtroClientes = text;
}

void ClientesLista::butFiltroRegCam_clickHandler()
{
    // Runs once the popup has written the new filters to varGlobal; search() and the caption both
    // read them there.
    open<PopupListCli>([this] {
        search();
        AtribuiDescricaoFiltro();
    });
}

void ClientesLista::list_clickHandler(int row)
{
    select(row);
    const dao::Cliente cliente = m_clientes.cliente(row);
    switch (varGlobal().tipoUso()) {
    case TipoUso::Browse:
        // While the keyboard is up, a tap only puts it away.
        if (!navigator().isKeyboardShown())
            open<ClientesOpcoes>(cliente, std::bind_front(&ClientesLista::onPopupCloseOpcoes, this));
        return;
    case TipoUso::PickForOrder:
        varGlobal().indexClientes = row;
        return startOrder(*this, cliente, varGlobal().TipoDossie());
    case TipoUso::PickForVisit:
        return startVisit(cliente);
    case TipoUso::None:
        return;
    }
}

void ClientesLista::butNov_clickHandler()
{
    push(routes::ClientesDetails, {.pais = dao::Cliente::homeCountry,
                                   .tabpreco = varGlobal().tabelaPrecos(),
                                   .Accao = dao::Accao::Inserir});
}

void ClientesLista::search()
{
    const auto &global = varGlobal();
    select(-1);
    m_clientes.search({.texto = m_key,
                       .modo = global.ClienteTipoFiltro(),
                       .zona = global.filtroZonaCliente(),
                       .filtro = global.filtroClientes2()});
}

// The zone takes precedence: with zone "12" and value "A" both set, the caption is the description
// of zone "12"; "A" shows only when the zone is unset.
void ClientesLista::AtribuiDescricaoFiltro()
{
    const QString &zona = varGlobal().filtroZonaCliente();
    const QString &filtro = varGlobal().filtroClientes2();
    if (isSet(zona))
        m_descricaoFiltro = dao::ZonaDAO::GetDescricaoZona(zona);
    else
        m_descricaoFiltro = isSet(filtro) ? filtro : Traduz("trad.Todos");
    emit changed();
}

void ClientesLista::select(int row)
{
    m_selectedRow = m_clientes.hasRow(row) ? row : -1;
    emit changed();
}

void ClientesLista::onPopupCloseOpcoes(ClientesOpcoes::Opcao opcao)
{
    using enum ClientesOpcoes::Opcao;
    // Read again by row, so it relies on the selection list_clickHandler made before it opened the
    // popup.
    const dao::Cliente cliente = m_clientes.cliente(m_selectedRow);
    if (opcao == Editar && !cliente.isActive())
        return;

    varGlobal().indexClientes = m_selectedRow;
    switch (opcao) {
    case Editar:
        return openRecord(cliente);
    case Pendentes:
        return push(routes::ContasCorrente, cliente);
    case Documentos:
        // ClienteListaDocumentos reads this filter while it is built; left alone, the name last
        // chosen for another client would carry over.
        varGlobal().filtroDocumento = "";
        return push(routes::ClienteListaDocumentos, cliente);
    case Visitas:
        return openVisits(cliente);
    case Marcacoes:
        return openAppointments(cliente);
    case Moradas:
        varGlobal().cliente = cliente;
        return push(routes::ClienteMoradas, cliente);
    case ProdutosVend:
        return push(routes::ClientesListaProdVendidos, cliente);
    case Grafico:
        return push(routes::ClienteGrafico, cliente);
    case Encomendas:
        return openOrders(cliente, dao::TipoDossie::Encomenda);
    case Orcamentos:
        return openOrders(cliente, dao::TipoDossie::Orcamento);
    }
}

void ClientesLista::openRecord(dao::Cliente cliente)
{
    // Only 1 opens the record for editing. With 2, say, it opens to consult, and the record's own
    // menu can still switch it to editing.
    cliente.Accao = varGlobal().podeAlterarClientes() == 1 ? dao::Accao::Editar : dao::Accao::Consultar;
    push(routes::ClientesDetails, std::move(cliente));
}

void ClientesLista::openVisits(const dao::Cliente &cliente)
{
    auto &global = varGlobal();
    // This push carries no client, so the record goes through varGlobal, freshly read by its code.
    global.cliente = dao::ClienteDAO::getClienteByCodigo(cliente.codigo);
    global.indexVisitas = 0;
    global.clienteVisitas = true;
    global.AoCliente = true;
    push(routes::VisitasLista);
}

void ClientesLista::openAppointments(const dao::Cliente &cliente)
{
    auto &global = varGlobal();
    global.cliente = dao::ClienteDAO::getClienteByCodigo(cliente.codigo);
    global.filtroMarcacoes = QString::number(int(dao::Estado::InProgress));
    global.filtroMarcacoesNome = Traduz("trad.EmCurso");
    global.indexMarcacoes = 0;
    global.clienteMarcacoes = true;
    global.MarcNova = false;
    push(routes::MarcacoesLista);
}

void ClientesLista::openOrders(const dao::Cliente &cliente, dao::TipoDossie tipo)
{
    if (!orders::mayStartOrder(cliente))
        return;
    // ClienteListaEncomendas copies the type when it is built; EncNova at false lets it start a
    // new order by itself, once, if the client has none of that type.
    varGlobal().TipoDossie = tipo;
    varGlobal().EncNova = false;
    push(routes::ClienteListaEncomendas, cliente);
}

void ClientesLista::startVisit(const dao::Cliente &cliente)
{
    varGlobal().visita = dao::Visita{.Accao = dao::Accao::Inserir};
    varGlobal().cliente = cliente;
    push(routes::Visita);
}

} // namespace views
