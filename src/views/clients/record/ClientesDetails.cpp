/*
 * Shows, edits, creates and deletes one client's record. Typed fields gather in m_edited, while
 * the choosers keep their own choice until clienteToSave merges the two. Saving an existing client
 * and deleting one both allow for an answer of the back office meanwhile: they stop while the
 * client is being sent, and read the stored record again instead of relying on the one the screen
 * was opened with. The novo flag then decides whether the client may be deleted, who sets its VAT
 * table and whether a save counts as a change.
 */
#include "views/clients/record/ClientesDetails.h"

#include "components/popups/OptionsMenu.h"
#include "components/popups/WriteText.h"
#include "dao/ClienteDAO.h"
#include "dao/LookupDAO.h"
#include "dao/Renumbering.h"
#include "dao/UnderWay.h"
#include "dao/records/Texts.h"
#include "platform/Device.h"
#include "views/NewOrder.h"

using namespace dao;

namespace views {
namespace {

/// The code of a payment or delivery condition that stands for none.
const QString noCondition = "0";

// Values of `tabiva`.
constexpr int vatAbroad = 1;
constexpr int vatAtHome = 2;

void openLink(const QString &scheme, const QString &address)
{
    // As a path, so that nothing in the address is taken for a subject or a further recipient.
    QUrl link;
    link.setScheme(scheme);
    link.setPath(address);
    platform::device().openLink(link);
}

} // namespace

ClientesDetails::ClientesDetails(components::Navigator &navigator, Cliente &cliente)
    : Screen(navigator), m_cliente(cliente), m_edited(cliente)
{
    // Only a proposal held in m_edited; butGravar_clickHandler checks that no client has it before
    // saving.
    if (isNew())
        m_edited.codigo = ClienteDAO::proximoCodigo();
    fillChoosers();
}

QString ClientesDetails::title() const
{
    if (isNew())
        return Traduz("trad.NovoCliente");
    return Traduz(isEditable() ? "trad.Editar" : "trad.Consultar") + " - " + m_cliente.nome;
}

void ClientesDetails::fillChoosers()
{
    m_pais.offer(PaisDAO::getAllPaises(), m_cliente.pais);
    m_zona.offer(ZonaDAO::getAllZonas(), m_cliente.zona);
    m_condPag.offer(CondPadDAO::getAllCondicoes(), m_cliente.condPag);
    // The record holds a code but the chooser works with IDs, so it is converted here and back in
    // clienteToSave.
    m_condEntrega.offer(CondEntreDAO::getAllCondicoes(), CondEntreDAO::GetIDCond(m_cliente.condEntrega));
    m_tipo.offer(TipoDAO::getAllTipos(), QString::number(m_cliente.tipo));
    m_centro.offer(CentroDAO::getAllCentros(), m_cliente.centro);

    if (m_cliente.condPag == noCondition)
        m_condPag.show({m_condPag.ID(), Traduz("trad.Nenhum")});
    if (m_cliente.condEntrega == noCondition)
        m_condEntrega.show({m_condEntrega.ID(), Traduz("trad.Nenhum")});
}

void ClientesDetails::myC_clickHandler()
{
    // Returns the menu action for a type. The inner function copies tipo, as it runs after this
    // one has returned.
    const auto start = [this](TipoDossie tipo) {
        return [this, tipo] { startOrder(*this, m_cliente, tipo); };
    };
    open<components::OptionsMenu>(components::OptionsMenu::Entries{
        {"butEditar", Traduz("trad.Editar"), "edit", [this] { butEditar_clickHandler(); },
         isEditable() || m_cliente.novo || varGlobal().podeAlterarClientes() != 0},
        {"butPendente", Traduz("trad.Pendente"), "account_balance_wallet",
         [this] { push(routes::ContasCorrente, m_cliente); }},
        {"butNEncomendas", Traduz("trad.NovaEncomenda"), "shopping_cart", start(TipoDossie::Encomenda)},
        {"butNOrcamento", Traduz("trad.NovoOrcamento"), "request_quote", start(TipoDossie::Orcamento),
         varGlobal().comOrcamentos() != 0},
        {.name = "butEliminar",
         .caption = Traduz("trad.Eliminar"),
         .glyph = "delete",
         .action = [this] { butEliminar_clickHandler(); },
         .destructive = true},
    });
}

void ClientesDetails::butEditar_clickHandler()
{
    m_cliente.Accao = Accao::Editar;
    // Switching to editing here leaves the credit part closed, unlike a record that was opened for
    // editing.
    m_creditEditable = false;
    emit changed();
}

bool ClientesDetails::isBeingSent()
{
    // The dao:: is needed, for the bare name would find this method first.
    const bool sending = dao::isBeingSent(Uploading::Cliente, m_edited.codigo);
    if (sending)
        alert(Traduz("trad.ClienteEmEnvio"));
    return sending;
}

void ClientesDetails::butEliminar_clickHandler()
{
    if (isBeingSent())
        return;
    // Read again, for a late answer of the back office may have accepted the client meanwhile.
    const auto stored = ClienteDAO::getClienteByCodigo(m_cliente.codigo);
    // Only a client that still counts as new may go; one that has been accepted or is no longer
    // stored gets the alert.
    if (!stored || !stored->novo)
        return alert(Traduz("trad.msn21"));
    const Dependentes held = ClienteDAO::getDependentes(stored->codigo);
    // Orders block the deletion outright, while addresses, appointments and visits only add a
    // warning: 2, 0 and 1 make 3, so the question names all three counts.
    if (held.encomendas > 0)
        return alert(Traduz("trad.ClienteComEncomendas").arg(held.encomendas));
    QString question = Traduz("trad.EliminarCliente");
    if (held.moradas + held.marcacoes + held.visitas > 0)
        question +=
            ' ' + Traduz("trad.EliminarClienteLeva").arg(held.moradas).arg(held.marcacoes).arg(held.visitas);
    // Sending may have begun while the question was open, so it is checked again. The code is
    // copied because stored ends with this method.
    ask(question, [this, codigo = stored->codigo] {
        if (!isBeingSent() && trySave([&] { ClienteDAO::eliminarNovo(codigo); }))
            pop();
    });
}

void ClientesDetails::butGravar_clickHandler()
{
    if (const auto typed = m_form.unreadable())
        return alert(Traduz("trad.NumeroIlegivel").arg(*typed));
    if (isNew() && ClienteDAO::existeCliente(m_edited.codigo))
        return alert(Traduz("trad.ClienteJaExiste"));
    if (!isNew()) {
        if (isBeingSent())
            return;
        // An answer of the back office may have renumbered and accepted the client since the editor was
        // opened: what was typed goes onto the client as it is now, as a change once the back office has it.
        m_edited.codigo = currentClientCode(m_edited.codigo);
        const auto stored = ClienteDAO::getClienteByCodigo(m_edited.codigo);
        if (!stored)
            return alert(Traduz("trad.ErroGravar"));
        // For example, opened as new and accepted meanwhile: novo turns false here, so
        // clienteToSave keeps the stored VAT table and marks a change.
        if (!stored->novo) {
            m_edited.novo = false;
            m_edited.tabiva = stored->tabiva;
        }
    }
    // The screen closes only if trySave succeeds, so what was typed is still there after a
    // failure.
    if (trySave([this] { ClienteDAO::create(clienteToSave()); }))
        pop();
}

Cliente ClientesDetails::clienteToSave() const
{
    Cliente cliente = m_edited;
    cliente.pais = m_pais.ID();
    cliente.zona = m_zona.ID();
    cliente.condPag = m_condPag.ID();
    cliente.condEntrega = CondEntreDAO::GetCodigoByID(m_condEntrega.ID());
    cliente.tipo = m_tipo.ID().toInt();
    cliente.centro = m_centro.ID();
    if (isNew()) {
        cliente.novo = true;
        cliente.situacao = Cliente::createdOnDevice;
    }
    // Once the back office knows a client, the VAT table is its to decide.
    if (cliente.novo)
        cliente.tabiva = cliente.pais == Cliente::homeCountry ? vatAtHome : vatAbroad;
    // Either novo or alterado is set, never both: a client the back office has yet to accept stays
    // new however often it is edited.
    cliente.alterado = !cliente.novo;
    return withEmptyTexts(cliente);
}

void ClientesDetails::butEmail_clickHandler()
{
    // Uses the record as handed over, so an address typed but not saved is not used.
    openLink("mailto", m_cliente.email);
}

void ClientesDetails::butTelefone_clickHandler()
{
    openLink("tel", m_cliente.telefone);
}

void ClientesDetails::txtObservacoes_clickHandler()
{
    const components::WriteText::Options options{.title = Traduz("trad.Obs"),
                                                 .message = m_edited.observacoes,
                                                 .paraAlterar = m_cliente.Accao == Accao::Editar,
                                                 .tall = true};
    open<components::WriteText>(options, [this](const QString &text) {
        m_edited.observacoes = text;
        emit changed();
    });
}

} // namespace views
