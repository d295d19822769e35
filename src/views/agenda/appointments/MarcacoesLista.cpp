/*
 * Lists appointments by state and, in the one-client mode of the global state, by that client's
 * code. The chosen filter is kept in the global state, so a rebuilt screen starts with it. Row
 * taps and the new button both end in edit(), which hands the appointment over through the global
 * state; Accao tells the two cases apart.
 */
#include "views/agenda/appointments/MarcacoesLista.h"

#include "dao/ClienteDAO.h"
#include "dao/MarcacaoDAO.h"
#include "views/Routes.h"
#include "views/agenda/CurrentClient.h"
#include "views/agenda/StoredDate.h"

namespace views {
namespace {

constexpr auto inProgress = "0";
constexpr auto concluded = "1";
constexpr auto anyState = "2";
constexpr int abbreviatedLength = 20;

// "0" gives InProgress and "1" gives Concluded, while "2", like any other text, gives no state to
// filter by.
std::optional<dao::Estado> stateOf(const QString &filtro)
{
    if (filtro == inProgress)
        return dao::Estado::InProgress;
    if (filtro == concluded)
        return dao::Estado::Concluded;
    return std::nullopt;
}

QString rowTitle(const dao::Marcacao &marcacao)
{
    return dateText(marcacao.data) + " - " + marcacao.hinicio;
}

QString DevolveAbrDescricao(const dao::Marcacao &marcacao)
{
    return marcacao.descricao.left(abbreviatedLength);
}

} // namespace

MarcacoesLista::MarcacoesLista(components::Navigator &navigator)
    : Screen(navigator),
      m_title(varGlobal().clienteMarcacoes() ? titleWithClient(Traduz("trad.Marcacoes")) : "Marcações")
{
    m_marcacoes.addRole("title", rowTitle);
    m_marcacoes.addRole("descricao", DevolveAbrDescricao);
    m_marcacoes.addRole("concluded", &dao::Marcacao::isConcluded);

    m_cboFiltro.setDados({{inProgress, Traduz("trad.EmCurso")},
                          {concluded, Traduz("trad.Concluidas")},
                          {anyState, Traduz("trad.Todas")}});
    // The remembered choice must be in place before load() runs, since load() takes the state from
    // the combo box.
    m_cboFiltro.show({varGlobal().filtroMarcacoes(), varGlobal().filtroMarcacoesNome()});
    m_cboFiltro.onChoice([this] {
        load();
        varGlobal().filtroMarcacoes = m_cboFiltro.ID();
        varGlobal().filtroMarcacoesNome = m_cboFiltro.text();
    });
    load();
}

void MarcacoesLista::creationComplete()
{
    // MarcNova is set before the editor opens, so returning to a list that is still empty does not
    // open it again.
    if (varGlobal().clienteMarcacoes() && m_marcacoes.isEmpty() && !varGlobal().MarcNova()) {
        varGlobal().MarcNova = true;
        butNova_clickHandler();
    }
}

void MarcacoesLista::list_clickHandler(int row)
{
    dao::Marcacao marcacao = m_marcacoes.at(row);
    marcacao.Accao = dao::Accao::Editar;
    varGlobal().cliente = dao::ClienteDAO::getClienteByCodigo(marcacao.cliente);
    varGlobal().indexMarcacoes = row;
    edit(marcacao);
}

void MarcacoesLista::butNova_clickHandler()
{
    // A row tapped earlier leaves its client in the global state, which a new appointment must not
    // inherit.
    if (!varGlobal().clienteMarcacoes())
        varGlobal().cliente = std::nullopt;
    edit({.Accao = dao::Accao::Inserir});
}

void MarcacoesLista::load()
{
    const QString cliente = varGlobal().clienteMarcacoes() ? currentClient().codigo : "";
    m_marcacoes.assign(dao::MarcacaoDAO::getAllMarcacoesAbertas(stateOf(m_cboFiltro.ID()), cliente));
}

void MarcacoesLista::edit(const dao::Marcacao &marcacao)
{
    varGlobal().marcacao = marcacao;
    varGlobal().TipoMarcacao = dao::Marcacao::noType;
    push(routes::Marcacao);
}

} // namespace views
