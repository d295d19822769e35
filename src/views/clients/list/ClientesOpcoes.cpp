/*
 * Builds the tiles for one client, counting its records through the DAOs as the popup is built,
 * and reports the chosen one. Tiles the global settings switch off are removed before the list
 * reaches QML, so a tile is found by its row there and not by the value of its Opcao. The choice
 * leaves through the callback given to the constructor.
 */
#include "views/clients/list/ClientesOpcoes.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/VisitaDAO.h"

namespace views {
namespace {

// A text "Visitas" and a count of 3 give "Visitas (3)".
QString counted(const char *key, int count)
{
    return QString("%1 (%2)").arg(Traduz(key)).arg(count);
}

} // namespace

ClientesOpcoes::ClientesOpcoes(components::Navigator &navigator, const dao::Cliente &cliente,
                               std::function<void(Opcao)> chosen)
    : Popup(navigator), m_nome(cliente.nome), m_tiles(tilesOf(cliente.codigo)), m_chosen(std::move(chosen))
{
    // The enumerator's own name, such as "Visitas", goes to QML, so renaming one changes what QML
    // receives.
    m_tiles.addRole("name", [](const Tile &tile) {
        return QString(QMetaEnum::fromType<Opcao>().valueToKey(int(tile.opcao)));
    });
    m_tiles.addRole("glyph", &Tile::glyph);
    m_tiles.addRole("caption", &Tile::caption);
}

void ClientesOpcoes::tile_clickHandler(int tile)
{
    // bind_front copies the callback and the option, so neither depends on the popup's members
    // once committed.
    onCommit(std::bind_front(m_chosen, m_tiles.at(tile).opcao)).commit();
}

QList<ClientesOpcoes::Tile> ClientesOpcoes::tilesOf(const QString &cli)
{
    using namespace dao;
    using enum Opcao;
    const auto &global = varGlobal();
    const bool editable = global.podeAlterarClientes() == 1;
    const int sold = DocumentoLinhaDAO::getCountPrdVendidosCliente(cli, global.TipoListaProd());
    QList<Tile> tiles{
        {Editar, editable ? "edit" : "visibility", Traduz(editable ? "trad.Editar" : "trad.Consultar")},
        {Pendentes, "account_balance_wallet",
         counted("trad.Pendente", ContaCorrenteDAO::getCountPendentesCliente(cli))},
        {Documentos, "description", counted("trad.Documentos", DocumentoDAO::getCountDocumentosCliente(cli))},
        {Visitas, "place", counted("trad.Visitas", VisitaDAO::getCountVisitasCliente(cli))},
        {Marcacoes, "event", counted("trad.Marcacoes", MarcacaoDAO::getCountMarcacoesAbertasCliente(cli)),
         global.comMarcacoes() != 0},
        {Moradas, "local_shipping", counted("trad.Moradas", MoradaDAO::getCountMoradasCliente(cli))},
        {ProdutosVend, "checkroom", counted("trad.PVendidos", sold)},
        {Grafico, "bar_chart", Traduz("trad.Grafico")},
        {Encomendas, "shopping_cart",
         counted("trad.Encomendas", EncomendaDAO::getCountEncomendasCliente(cli))},
        {Orcamentos, "request_quote",
         counted("trad.Orcamentos", EncomendaDAO::getCountOrcamentosCliente(cli)),
         global.comOrcamentos() != 0},
    };
    // Without Marcacoes, for example, Moradas moves up to row 4, though its value is 6. Counts for
    // removed tiles have been read all the same.
    tiles.removeIf([](const Tile &tile) { return !tile.offered; });
    return tiles;
}

} // namespace views
