#pragma once

#include "components/Popup.h"
#include "components/RecordList.h"
#include "components/controls/ComboUp.h"

namespace views {

/// Chooses the client list's filters: a zone and, where the back office asks for it, one of the values that
/// the zone's clients are classified by. Confirming writes them into the global state.
class PopupListCli : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the client list")
    Q_PROPERTY(QAbstractListModel *zonas READ zonas CONSTANT)
    Q_PROPERTY(QAbstractListModel *dataFiltro READ dataFiltro CONSTANT)
    Q_PROPERTY(int zonaRow READ zonaRow NOTIFY changed)
    Q_PROPERTY(int filtroRow READ filtroRow NOTIFY changed)
    Q_PROPERTY(bool comFiltro READ comFiltro CONSTANT)

public:
    /// The filter that lets every client through.
    static inline const QString todas = "-1";

    PopupListCli(components::Navigator &navigator, std::function<void()> confirmed);

    QAbstractListModel *zonas() { return &m_zonas; }
    QAbstractListModel *dataFiltro() { return &m_filtros; }
    int zonaRow() const { return m_zonas.row; }
    int filtroRow() const { return m_filtros.row; }
    bool comFiltro() const;

    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void listFam_clickHandler(int row);

private:
    /// One of the two lists with its selected row.
    struct Choices : components::RecordList<components::Choice>
    {
        Choices();
        /// Puts "Todas" at the head, unless there is nothing to choose from.
        void offer(QList<components::Choice> choices, const QString &selectedID);
        /// Empty while no row is selected.
        QString selectedID() const { return hasRow(row) ? at(row).ID : ""; }

        int row = -1;
    };

    void CarregaListaFiltros(const QString &zona, const QString &selected);

    Choices m_zonas;
    Choices m_filtros;
};

} // namespace views
