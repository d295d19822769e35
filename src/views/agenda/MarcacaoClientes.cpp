#include "views/agenda/MarcacaoClientes.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/ClienteDAO.h"

namespace views {

MarcacaoClientes::MarcacaoClientes(components::Navigator &navigator)
    : Screen(navigator), m_clientes(dao::ClienteDAO::getAllClientes())
{
}

void MarcacaoClientes::key_changeHandler(const QString &text)
{
    m_clientes.assign(dao::ClienteDAO::getAllClientes({.texto = text}));
    varGlobal().filtroClientes = text;
}

void MarcacaoClientes::choose(const dao::Cliente &cliente)
{
    varGlobal().cliente = cliente;
    pop();
}

} // namespace views
