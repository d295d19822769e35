/*
 * Copies the times, client and subject of an existing appointment into a new record and stores
 * that record when the user saves.
 */
#include "views/agenda/appointments/MarcacaoClone.h"

#include "dao/MarcacaoDAO.h"
#include "platform/Device.h"
#include "views/agenda/StoredDate.h"

namespace views {

// The date starts at today instead of the original's. descricao and id are left out here: the
// description comes from the user, and the number is assigned on saving.
MarcacaoClone::MarcacaoClone(components::Navigator &navigator, const dao::Marcacao &original)
    : Screen(navigator),
      m_clone{.data = formats::paddedDate(platform::today()),
              .hinicio = original.hinicio,
              .hfim = original.hfim,
              .inicio = original.inicio,
              .fim = original.fim,
              .duracao = original.duracao,
              .cliente = original.cliente,
              .clienteNome = original.clienteNome,
              .assunto = original.assunto,
              .assuntoID = original.assuntoID,
              .novo = true,
              .Accao = dao::Accao::Inserir}
{
}

QString MarcacaoClone::data() const
{
    return dateText(m_clone.data);
}

void MarcacaoClone::txtData_clickHandler()
{
    pickDate(*this, m_clone.data);
}

void MarcacaoClone::butGravar_clickHandler()
{
    // The number is fetched anew at each attempt, and a failed save leaves the screen open with
    // its entries.
    const bool saved = trySave([this] {
        m_clone.id = dao::MarcacaoDAO::proximoID();
        dao::MarcacaoDAO::create(m_clone);
    });
    if (saved)
        pop();
}

} // namespace views
