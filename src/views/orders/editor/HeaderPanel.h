/*
 * Presents the draft's header to QML as properties that are read straight from the draft, so no
 * second copy of those fields can drift from it. Text, tick box and date changes pass through
 * set(), which edits the draft and signals only on a real change. The totals work differently:
 * they are a snapshot, renewed on request by CalculaValoresCabecalho().
 */
#pragma once

#include "Classes/ShownDate.h"
#include "components/controls/ComboUp.h"
#include "orders/Draft.h"

namespace views {

/// The order editor's first panel: whose order it is, its dates and conditions, and its totals.
class HeaderPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of the order editor")
    Q_PROPERTY(QString cliente READ cliente CONSTANT)
    /// Opened for reading: what is changed on it is never saved, and leaving says nothing of it.
    Q_PROPERTY(bool readOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(QString encCliente READ encCliente WRITE setEncCliente NOTIFY changed)
    Q_PROPERTY(QString observacoes READ observacoes WRITE setObservacoes NOTIFY changed)
    Q_PROPERTY(bool repeticao READ repeticao WRITE setRepeticao NOTIFY changed)
    Q_PROPERTY(QString date1 READ date1 NOTIFY changed)
    Q_PROPERTY(QString date2 READ date2 NOTIFY changed)
    Q_PROPERTY(bool podeAlterarCondicoes MEMBER m_podeAlterarCondicoes CONSTANT)
    Q_PROPERTY(components::ComboUp *cboCondPag READ cboCondPag CONSTANT)
    Q_PROPERTY(components::ComboUp *cboCondEntr READ cboCondEntr CONSTANT)
    Q_PROPERTY(components::ComboUp *cboMoradas READ cboMoradas CONSTANT)
    Q_PROPERTY(QString morada MEMBER m_morada NOTIFY changed)
    Q_PROPERTY(QString unidade READ unidade CONSTANT)
    Q_PROPERTY(QString quantidadeTotal READ quantidadeTotal NOTIFY changed)
    Q_PROPERTY(QString totalMercadoria READ totalMercadoria NOTIFY changed)
    Q_PROPERTY(QString descComercial READ descComercial NOTIFY changed)
    Q_PROPERTY(QString totalLiquido READ totalLiquido NOTIFY changed)
    Q_PROPERTY(QString totalIva READ totalIva NOTIFY changed)
    Q_PROPERTY(QString totalDocumento READ totalDocumento NOTIFY changed)

public:
    // Both arguments are kept by reference, so the owner and the draft must outlive the panel.
    HeaderPanel(components::View &owner, orders::Draft &draft);

    QString cliente() const { return '(' + m_draft.cliente().codigo + ") " + m_draft.cliente().nome; }
    bool isReadOnly() const { return m_draft.isReadOnly(); }
    QString encCliente() const { return m_draft.header().encCliente; }
    void setEncCliente(const QString &text) { set(&dao::Encomenda::encCliente, text); }
    QString observacoes() const { return m_draft.header().observacoes; }
    void setObservacoes(const QString &text) { set(&dao::Encomenda::observacoes, text); }
    bool repeticao() const { return m_draft.header().repeticao; }
    void setRepeticao(bool ticked) { set(&dao::Encomenda::repeticao, ticked); }
    QString date1() const { return shownDate(m_draft.header().data); }
    QString date2() const { return shownDate(m_draft.header().dataEntrega); }

    components::ComboUp *cboCondPag() { return &m_cboCondPag; }
    components::ComboUp *cboCondEntr() { return &m_cboCondEntr; }
    components::ComboUp *cboMoradas() { return &m_cboMoradas; }

    QString unidade() const;
    QString quantidadeTotal() const { return amount(m_totals.quantidade); }
    QString totalMercadoria() const { return amount(m_totals.mercadoria); }
    QString descComercial() const { return amount(m_totals.descComercial); }
    QString totalLiquido() const { return amount(m_totals.liquido); }
    QString totalIva() const { return amount(m_totals.iva); }
    QString totalDocumento() const { return amount(m_totals.documento); }
    // Takes the totals from the draft again and signals the change. The total getters read only
    // the stored snapshot, so a change to the draft's lines or payment condition does not show
    // until this is called.
    void CalculaValoresCabecalho();

    Q_INVOKABLE void txtData_clickHandler() { showDatePicker(&dao::Encomenda::data); }
    Q_INVOKABLE void txtDataE_clickHandler() { showDatePicker(&dao::Encomenda::dataEntrega); }

signals:
    void changed();

private:
    static QString amount(double value);

    // Writes one header field through a pointer to member, so that one body serves texts, flags
    // and dates. An equal value returns early: setting repeticao to true when it is already true
    // neither calls edit() nor emits changed(). Value is deduced from both arguments, so the field
    // and the new value must have exactly the same type.
    template <typename Value>
    void set(Value dao::Encomenda::*field, const Value &value)
    {
        if (m_draft.header().*field == value)
            return;
        m_draft.edit().*field = value;
        emit changed();
    }

    void setUpConditions();
    void setUpAddresses();
    void showAddress();
    // The argument names the header field to edit, which lets the order date and the delivery date
    // share one pop-up routine.
    void showDatePicker(QString dao::Encomenda::*date);

    // Must stay declared above the selectors: members are initialised in order of declaration, and
    // each selector's initialiser uses m_owner.
    components::View &m_owner;
    orders::Draft &m_draft;
    components::ComboUp m_cboMoradas{m_owner};
    components::ComboUp m_cboCondPag{m_owner};
    components::ComboUp m_cboCondEntr{m_owner};
    bool m_podeAlterarCondicoes;
    QString m_morada;
    // The figures as last calculated; the amounts are rounded to text only when a getter is read.
    orders::Totals m_totals;
};

} // namespace views
