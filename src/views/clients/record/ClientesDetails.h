/*
 * Keeps two versions of one client: m_cliente, a reference to the record as handed over, and
 * m_edited, the copy the form works on. The Accao of the first sets the mode, so the menu can turn
 * a consulted record into an edited one by changing it and emitting changed. The choosers start
 * from the record and are read back only when clienteToSave puts together what is stored.
 */
#pragma once

#include "components/Screen.h"
#include "components/controls/ComboUp.h"
#include "dao/records/Cliente.h"
#include "views/clients/RecordForm.h"

namespace views {

/// One client's record: to consult, to edit, or a new one, as its `Accao` says.
class ClientesDetails : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    Q_PROPERTY(bool creditEditable MEMBER m_creditEditable NOTIFY changed)
    Q_PROPERTY(QString observacoes READ observacoes NOTIFY changed)
    Q_PROPERTY(views::RecordForm *form READ form CONSTANT)
    Q_PROPERTY(components::ComboUp *cboPais READ cboPais CONSTANT)
    Q_PROPERTY(components::ComboUp *cboZonas READ cboZonas CONSTANT)
    Q_PROPERTY(components::ComboUp *cboCondPag READ cboCondPag CONSTANT)
    Q_PROPERTY(components::ComboUp *cboCondEntr READ cboCondEntr CONSTANT)
    Q_PROPERTY(components::ComboUp *cboTipos READ cboTipos CONSTANT)
    Q_PROPERTY(components::ComboUp *cboCentros READ cboCentros CONSTANT)

public:
    ClientesDetails(components::Navigator &navigator, dao::Cliente &cliente);

    QString title() const;
    bool isNew() const { return m_cliente.Accao == dao::Accao::Inserir; }
    // True for a new client as well as one opened for editing.
    bool isEditable() const { return m_cliente.Accao != dao::Accao::Consultar; }
    QString observacoes() const { return m_edited.observacoes; }
    RecordForm *form() { return &m_form; }
    components::ComboUp *cboPais() { return &m_pais; }
    components::ComboUp *cboZonas() { return &m_zona; }
    components::ComboUp *cboCondPag() { return &m_condPag; }
    components::ComboUp *cboCondEntr() { return &m_condEntrega; }
    components::ComboUp *cboTipos() { return &m_tipo; }
    components::ComboUp *cboCentros() { return &m_centro; }

    Q_INVOKABLE void myC_clickHandler();
    Q_INVOKABLE void butGravar_clickHandler();
    Q_INVOKABLE void butEmail_clickHandler();
    Q_INVOKABLE void butTelefone_clickHandler();
    Q_INVOKABLE void txtObservacoes_clickHandler();

private:
    void fillChoosers();
    void butEditar_clickHandler();
    void butEliminar_clickHandler();
    /// Says so when the client is on its way to the back office, whose answer may renumber it.
    [[nodiscard]] bool isBeingSent();
    // Merges the typed fields with the choosers into a fresh record and leaves m_edited unchanged.
    dao::Cliente clienteToSave() const;

    // The caller's own record, which must outlive the screen and sees the change of Accao.
    dao::Cliente &m_cliente; ///< As it was handed over. Only its `Accao` changes.
    dao::Cliente m_edited;   ///< With what has been typed.
    // Built from m_edited, which has to be declared above it.
    RecordForm m_form{this, m_edited};
    // Takes its value as the screen is built and does not turn true with a later change of mode.
    // It reads m_cliente, so it must come after it.
    bool m_creditEditable = isEditable();
    components::ComboUp m_pais{*this};
    components::ComboUp m_zona{*this};
    components::ComboUp m_condPag{*this};
    components::ComboUp m_condEntrega{*this};
    components::ComboUp m_tipo{*this};
    components::ComboUp m_centro{*this};
};

} // namespace views
