#pragma once

#include "components/Screen.h"
#include "components/controls/ComboUp.h"
#include "dao/records/Marcacao.h"

namespace views {

/// Edits the current appointment of the global state. What is entered goes straight into a copy of it, which
/// takes its place while the client chooser or the order editor is open.
class Marcacao : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool clientFixed MEMBER m_clientFixed CONSTANT)
    Q_PROPERTY(QString clienteNome READ clienteNome CONSTANT)
    Q_PROPERTY(components::ComboUp *cboAssunto READ cboAssunto CONSTANT)
    Q_PROPERTY(components::ComboUp *cboinicio READ cboinicio CONSTANT)
    Q_PROPERTY(components::ComboUp *cboDuracao READ cboDuracao CONSTANT)
    Q_PROPERTY(QString data READ data NOTIFY changed)
    Q_PROPERTY(int tipo READ tipo NOTIFY changed)
    Q_PROPERTY(bool concluded READ isConcluded NOTIFY changed)
    Q_PROPERTY(QString descricao READ descricao CONSTANT)

public:
    explicit Marcacao(components::Navigator &navigator);

    QString title() const;
    bool isNew() const { return m_marcacao.Accao == dao::Accao::Inserir; }
    QString clienteNome() const { return m_marcacao.clienteNome; }
    components::ComboUp *cboAssunto() { return &m_cboAssunto; }
    components::ComboUp *cboinicio() { return &m_cboinicio; }
    components::ComboUp *cboDuracao() { return &m_cboDuracao; }
    QString data() const;
    int tipo() const { return m_marcacao.tipo; }
    bool isConcluded() const { return m_marcacao.isConcluded(); }
    QString descricao() const { return m_marcacao.descricao; }

    Q_INVOKABLE void butClientes_clickHandler();
    Q_INVOKABLE void txtData_clickHandler();
    Q_INVOKABLE void tipo_clickHandler(int tipo);
    Q_INVOKABLE void chkConcluir_clickHandler();
    Q_INVOKABLE void txtDescricao_changeHandler(const QString &text) { m_marcacao.descricao = text; }
    Q_INVOKABLE void butOk_clickHandler();
    Q_INVOKABLE void myCB_clickHandler();

private:
    void setUpTimes();
    void setUpSubjects();
    void loadSubjects();
    void takeSubject(const components::Choice &subject);
    bool addSubject(const QString &descricao);
    bool changeSubject(const QString &descricao);

    /// Says so when the appointment is on its way to the back office.
    [[nodiscard]] bool isBeingSent();
    /// The appointment as it was stored; nothing when that failed.
    std::optional<dao::Marcacao> Gravar();
    void clone();
    void remove();
    void newOrder(dao::TipoDossie tipo);

    dao::Marcacao m_marcacao;
    bool m_clientFixed;
    components::ComboUp m_cboAssunto{*this};
    components::ComboUp m_cboinicio{*this};
    components::ComboUp m_cboDuracao{*this};
};

} // namespace views
