#pragma once

#include "components/Popup.h"
#include "dao/records/Enums.h"

namespace views {

/// Takes the description of a new subject or of a stored one. Deleting hands back the empty text.
class AdicionarAssunto : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the appointment editor")
    Q_PROPERTY(bool adding READ isAdding CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)

public:
    AdicionarAssunto(components::Navigator &navigator, dao::Accao accao, QString message,
                     std::function<bool(const QString &)> save)
        : Popup(navigator), m_accao(accao), m_message(std::move(message)), m_save(std::move(save))
    {
    }

    bool isAdding() const { return m_accao == dao::Accao::Inserir; }

    Q_INVOKABLE void butSim_clickHandler() { confirm(m_message); }
    Q_INVOKABLE void butEliminar_clickHandler() { confirm(""); }

private:
    /// Stays open, with what was typed, when the text cannot be saved.
    void confirm(const QString &text)
    {
        if (m_save(text))
            commit();
    }

    dao::Accao m_accao;
    QString m_message;
    std::function<bool(const QString &)> m_save;
};

} // namespace views
