#pragma once

#include "components/Screen.h"
#include "dao/records/Visita.h"
#include "panels/charts/ChartData.h"

namespace views {

/// Edits the current visit of the global state, beside its client's open items and sales. What is entered
/// goes straight into a copy of the visit, which takes its place while another screen is open.
class Visita : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool hasOrder READ hasOrder CONSTANT)
    Q_PROPERTY(QString clienteNome READ clienteNome CONSTANT)
    Q_PROPERTY(QString data READ data NOTIFY changed)
    Q_PROPERTY(QString hinicio READ hinicio NOTIFY changed)
    Q_PROPERTY(QString hfim READ hfim NOTIFY changed)
    Q_PROPERTY(bool concluded READ isConcluded NOTIFY changed)
    Q_PROPERTY(QString relatorio READ relatorio CONSTANT)
    Q_PROPERTY(bool hasFigures MEMBER m_hasFigures CONSTANT)
    Q_PROPERTY(views::ChartData *pendentes READ pendentes CONSTANT)
    Q_PROPERTY(views::ChartData *expenses READ expenses CONSTANT)

public:
    explicit Visita(components::Navigator &navigator);

    bool isNew() const { return m_visita.Accao == dao::Accao::Inserir; }
    bool hasOrder() const { return m_visita.IDEncomenda != 0; }
    QString clienteNome() const { return m_visita.clienteNome; }
    QString data() const;
    QString hinicio() const { return m_visita.hinicio; }
    QString hfim() const { return m_visita.hfim; }
    bool isConcluded() const { return m_visita.isConcluded(); }
    QString relatorio() const { return m_visita.descricao; }
    ChartData *pendentes() { return &m_pendentes; }
    ChartData *expenses() { return &m_expenses; }

    Q_INVOKABLE void butClientes_clickHandler();
    Q_INVOKABLE void txtData_clickHandler();
    Q_INVOKABLE void butHoraIni_clickHandler();
    Q_INVOKABLE void butHoraFim_clickHandler();
    Q_INVOKABLE void chkConcluir_clickHandler();
    Q_INVOKABLE void txtRelatorio_changeHandler(const QString &text) { m_visita.descricao = text; }
    Q_INVOKABLE void butOk_clickHandler();
    Q_INVOKABLE void butEliminar_clickHandler();
    Q_INVOKABLE void butVerProdutos_clickHandler();
    Q_INVOKABLE void butVerCatalogo_clickHandler();

private:
    void setUpTimes();
    /// Makes what was entered the current visit.
    void keep();
    [[nodiscard]] bool Gravar();
    void openNewOrder();
    void openLinkedOrder();

    dao::Visita m_visita;
    /// Until an end is typed or the visit is concluded, it ends whenever the screen is built.
    bool m_endTyped = false;
    bool m_hasFigures;
    ChartData m_pendentes;
    ChartData m_expenses;
};

} // namespace views
