/*
 * Combines a name chooser, a date filter and the list of documents they narrow. Both filters lead
 * to load, which assigns the list anew, and a tapped row is passed on to the screen of its lines.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "components/controls/ComboUp.h"
#include "dao/records/Cliente.h"
#include "dao/records/Documento.h"
#include "views/history/DateFilter.h"

namespace views {

/// A client's invoices and other documents, by name and date; a tap opens a document's lines.
class ClienteListaDocumentos : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString nome READ nome CONSTANT)
    Q_PROPERTY(components::ComboUp *tiposDoc READ tiposDoc CONSTANT)
    Q_PROPERTY(views::DateFilter *dates READ dates CONSTANT)
    Q_PROPERTY(QAbstractListModel *documentos READ documentos CONSTANT)

public:
    ClienteListaDocumentos(components::Navigator &navigator, const dao::Cliente &cliente);

    QString nome() const { return m_cliente.nome; }
    components::ComboUp *tiposDoc() { return &m_tiposDoc; }
    DateFilter *dates() { return &m_dates; }
    QAbstractListModel *documentos() { return &m_documentos; }

    Q_INVOKABLE void list_clickHandler(int row);

private:
    void offerNames();
    void load();

    // A copy, so the screen does not depend on the caller's record.
    dao::Cliente m_cliente;
    components::ComboUp m_tiposDoc{*this};
    // load uses m_documentos, which is built after this member, so the function must not be called
    // until construction has got that far.
    DateFilter m_dates{*this, [this] { load(); }};
    components::RecordList<dao::Documento> m_documentos;
};

} // namespace views
