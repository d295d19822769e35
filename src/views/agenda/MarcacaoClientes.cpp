/*
 * Filters the client list as text is typed, keeps that text in the global state, and hands the
 * chosen client back through it before closing.
 */
#include "views/agenda/MarcacaoClientes.h"

#include "Classes/VariaveisGlobais.h"

namespace views {

MarcacaoClientes::MarcacaoClientes(components::Navigator &navigator) : Screen(navigator)
{
    m_clientes.search({});
}

void MarcacaoClientes::key_changeHandler(const QString &text)
{
    m_clientes.search({.texto = text});
    varGlobal().filtroClientes = text;
}

void MarcacaoClientes::choose(const dao::Cliente &cliente)
{
    varGlobal().cliente = cliente;
    pop();
}

} // namespace views
