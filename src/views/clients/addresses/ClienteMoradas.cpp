/*
 * Opens the address editor for a new address or for a copy of the selected one, and says which of
 * the two by the Accao it sets.
 */
#include "views/clients/addresses/ClienteMoradas.h"

#include "dao/MoradaDAO.h"
#include "views/Routes.h"

namespace views {

ClienteMoradas::ClienteMoradas(components::Navigator &navigator, const dao::Cliente &cliente)
    : Screen(navigator), m_cliente(cliente), m_moradas(dao::MoradaDAO::getAllMoradas(cliente.codigo))
{
}

void ClienteMoradas::butNova_clickHandler()
{
    // The editor starts with the client's own name and country filled in.
    push(routes::ClienteMorada, {.cliente = m_cliente.codigo,
                                 .nome = m_cliente.nome,
                                 .pais = m_cliente.pais,
                                 .tipo = m_cliente.tipo,
                                 .Accao = dao::Accao::Inserir,
                                 .nova = true});
}

void ClienteMoradas::butAlterar_clickHandler()
{
    if (!m_moradas.hasRow(m_selectedRow))
        return;
    // A copy, so the new Accao does not touch the row in the list.
    dao::Morada morada = m_moradas.at(m_selectedRow);
    morada.Accao = dao::Accao::Alterar;
    push(routes::ClienteMorada, std::move(morada));
}

} // namespace views
