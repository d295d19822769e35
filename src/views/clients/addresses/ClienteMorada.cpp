#include "views/clients/addresses/ClienteMorada.h"

#include "Classes/Traducoes.h"
#include "dao/ClienteDAO.h"
#include "dao/LookupDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/Renumbering.h"
#include "dao/UnderWay.h"
#include "dao/records/Texts.h"

using namespace dao;

namespace views {

ClienteMorada::ClienteMorada(components::Navigator &navigator, const Morada &morada)
    : Screen(navigator), m_morada(morada)
{
    m_title = Traduz(isNew() ? "trad.NovaMorada" : "trad.EditarMorada") + " - "
              + ClienteDAO::GetNomeCliente(morada.cliente);
    m_pais.offer(PaisDAO::getAllPaises(), morada.pais);
    m_tipo.offer(TipoDAO::getAllTipos(), QString::number(morada.tipo));
}

void ClienteMorada::butOk_clickHandler()
{
    // A late answer of the back office may have given the client or the address another key meanwhile. The
    // store moves a new address on to its client's new code, and a change goes onto the address under the key
    // that it has by now; but an address whose client is gone has nowhere to go.
    if (!isNew()) {
        if (dao::isBeingSent(Uploading::Morada, m_morada.chave))
            return alert(Traduz("trad.MoradaEmEnvio"));
        m_morada.chave = currentAddressKey(m_morada.chave);
    }
    const bool gone = isNew() ? !ClienteDAO::existeCliente(currentClientCode(m_morada.cliente))
                              : !MoradaDAO::getMorada(m_morada.chave);
    if (gone)
        return alert(Traduz("trad.ErroGravar"));
    if (trySave([this] { save(); }))
        pop();
}

void ClienteMorada::save()
{
    if (isNew()) {
        m_morada.numero = MoradaDAO::proximoNumero(m_morada.cliente);
        m_morada.chave = MoradaDAO::chave(m_morada.numero, m_morada.cliente);
    }
    m_morada.pais = m_pais.ID();
    m_morada.tipo = m_tipo.ID().toInt();
    m_morada.alterada = !m_morada.nova;
    MoradaDAO::create(withEmptyTexts(m_morada));
}

} // namespace views
