#pragma once

#include "dao/records/Encomenda.h"
#include "orders/LineSet.h"

namespace orders {

/// The order or quote that is open in the editor: its header and lines as they would be saved.
class Draft
{
public:
    /// A record to insert gets the next number and its client's conditions; any other is read with its lines.
    explicit Draft(const dao::Encomenda &encomenda);

    bool isNew() const { return m_opened.Accao == dao::Accao::Inserir; }
    /// What the back office has is never changed here, whichever way it was opened.
    bool isReadOnly() const { return m_opened.Accao == dao::Accao::Consultar || m_opened.sincronizada; }
    /// Asks the store, for the back office's answer may come while the order is open.
    bool isSentByNow() const;
    /// Its upload is under way: the answer will mark it as sent as it went.
    bool isBeingSent() const;

    /// The record as it was when it was opened.
    const dao::Encomenda &opened() const { return m_opened; }
    /// Only its code when the client is no longer stored.
    const dao::Cliente &cliente() const { return m_cliente; }
    const dao::Encomenda &header() const { return m_header; }
    LineSet &lines() { return m_lines; }
    const LineSet &lines() const { return m_lines; }
    Totals totals() const { return totalsOf(m_lines.linhas(), m_header.desconto); }

    /// The header, to change it.
    dao::Encomenda &edit();
    /// Takes the condition's discount along.
    void setPaymentCondition(const QString &codigo);
    void markChanged() { m_alterouDados = true; }
    /// Whether leaving would lose something.
    bool hasChanges() const { return m_alterouDados || m_lines.linhas() != m_storedLines; }

    // These write to the store at once.
    /// Throw while the order is being sent; `save` also when the back office has accepted it since it was
    /// opened.
    void save();
    void setStatus(dao::StatusEncomenda status);
    void remove();

private:
    dao::Encomenda newHeader() const;
    void checkAgainstStore();
    void refuseWhileSent() const;
    void tellVisit() const;

    dao::Encomenda m_opened;
    dao::Cliente m_cliente;
    dao::Encomenda m_header;
    QList<dao::EncomendaLinha> m_storedLines;
    LineSet m_lines;
    bool m_alterouDados = false;
    bool m_stored = !isNew();
};

} // namespace orders
