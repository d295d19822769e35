/*
 * Holds a copy of one delivery address and offers QML the form and two choosers to fill it in.
 * Whether the address is new or stored is read from the Accao it arrives with, which
 * ClienteMoradas sets before opening the screen.
 */
#pragma once

#include "components/Screen.h"
#include "components/controls/ComboUp.h"
#include "dao/records/Morada.h"
#include "views/clients/RecordForm.h"

namespace views {

/// Takes a new delivery address, or changes a stored one.
class ClienteMorada : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(views::RecordForm *form READ form CONSTANT)
    Q_PROPERTY(components::ComboUp *cboPais READ cboPais CONSTANT)
    Q_PROPERTY(components::ComboUp *cboTipo READ cboTipo CONSTANT)

public:
    ClienteMorada(components::Navigator &navigator, const dao::Morada &morada);

    RecordForm *form() { return &m_form; }
    components::ComboUp *cboPais() { return &m_pais; }
    components::ComboUp *cboTipo() { return &m_tipo; }

    Q_INVOKABLE void butOk_clickHandler();

private:
    bool isNew() const { return m_morada.Accao == dao::Accao::Inserir; }
    void save();

    dao::Morada m_morada;
    QString m_title;
    // Built from m_morada, so it must stay declared below it.
    RecordForm m_form{this, m_morada};
    components::ComboUp m_pais{*this};
    components::ComboUp m_tipo{*this};
};

} // namespace views
