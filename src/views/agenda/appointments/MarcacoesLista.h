/*
 * Owns the filter and the list model as members and lends QML pointers to them, which are valid
 * only as long as the screen lives.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "components/controls/ComboUp.h"
#include "dao/records/Marcacao.h"

namespace views {

/// The appointments of all clients or of the current one, filtered by their state.
class MarcacoesLista : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(components::ComboUp *cboFiltro READ cboFiltro CONSTANT)
    Q_PROPERTY(QAbstractListModel *marcacoes READ marcacoes CONSTANT)

public:
    explicit MarcacoesLista(components::Navigator &navigator);

    components::ComboUp *cboFiltro() { return &m_cboFiltro; }
    QAbstractListModel *marcacoes() { return &m_marcacoes; }

    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void butNova_clickHandler();

private:
    void creationComplete() override;
    // Queries the store again with the current filter and replaces the rows.
    void load();
    // Callers set Accao beforehand, as the record goes into the global state as it is.
    void edit(const dao::Marcacao &marcacao);

    QString m_title;
    components::ComboUp m_cboFiltro{*this};
    components::RecordList<dao::Marcacao> m_marcacoes;
};

} // namespace views
