/*
 * Presents a client's bought products to QML, with a date filter and a top ten switch. Both lead
 * to load(), which refills the one list that QML keeps a pointer to, so the model object stays the
 * same while its rows change.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Cliente.h"
#include "dao/records/DocumentoLinha.h"
#include "views/history/DateFilter.h"

namespace views {

/// What a client has bought, from the lines of its documents.
class ClientesListaProdVendidos : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString nome READ nome CONSTANT)
    Q_PROPERTY(bool top10 READ top10 NOTIFY changed)
    Q_PROPERTY(views::DateFilter *dates READ dates CONSTANT)
    Q_PROPERTY(QAbstractListModel *produtosVendidos READ produtosVendidos CONSTANT)

public:
    ClientesListaProdVendidos(components::Navigator &navigator, const dao::Cliente &cliente);

    QString nome() const { return m_cliente.nome; }
    bool top10() const;
    DateFilter *dates() { return &m_dates; }
    QAbstractListModel *produtosVendidos() { return &m_produtosVendidos; }

    Q_INVOKABLE void chkTop10_clickHandler();

private:
    void load();

    dao::Cliente m_cliente;
    // The callback uses the list declared below. That is sound because the filter calls it after a
    // choice and not while it is being built.
    DateFilter m_dates{*this, [this] { load(); }};
    components::RecordList<dao::DocumentoLinha> m_produtosVendidos;
};

} // namespace views
