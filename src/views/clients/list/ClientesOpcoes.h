/*
 * Offers one client's options as a list of tiles and passes the tapped one to a callback. Only the
 * client's name and its tiles are kept, not the client, so the receiver must know which client was
 * meant.
 */
#pragma once

#include "components/Popup.h"
#include "components/RecordList.h"
#include "dao/records/Cliente.h"

namespace views {

/// What can be done with or looked up for one client, as tiles that count the client's records.
class ClientesOpcoes : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the client list")
    Q_PROPERTY(QString nome MEMBER m_nome CONSTANT)
    Q_PROPERTY(QAbstractListModel *tiles READ tiles CONSTANT)

public:
    // A new option needs a tile in tilesOf and a case in ClientesLista::onPopupCloseOpcoes.
    enum class Opcao {
        Editar = 1,
        Pendentes,
        Documentos,
        Visitas,
        Marcacoes,
        Moradas,
        ProdutosVend,
        Grafico,
        Encomendas,
        Orcamentos,
    };
    Q_ENUM(Opcao)

    ClientesOpcoes(components::Navigator &navigator, const dao::Cliente &cliente,
                   std::function<void(Opcao)> chosen);

    QAbstractListModel *tiles() { return &m_tiles; }

    Q_INVOKABLE void tile_clickHandler(int tile);

private:
    struct Tile
    {
        Opcao opcao;
        QString glyph;
        QString caption;
        // True unless a tile says otherwise; tilesOf removes the rest.
        bool offered = true;
    };

    static QList<Tile> tilesOf(const QString &cli);

    QString m_nome;
    components::RecordList<Tile> m_tiles;
    std::function<void(Opcao)> m_chosen;
};

} // namespace views
