#pragma once

#include "components/Popup.h"

namespace components {

/// The keypad on which a time of day is typed. It takes and hands back "hh:mm".
class TecladoNumerico : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(QString horas MEMBER m_horas NOTIFY changed)
    Q_PROPERTY(QString minutos MEMBER m_minutos NOTIFY changed)
    Q_PROPERTY(bool onHoras MEMBER m_onHoras NOTIFY changed)

public:
    TecladoNumerico(Navigator &navigator, const QString &time, std::function<void(const QString &)> set);

    Q_INVOKABLE void grpHoras_clickHandler() { activate(true); }
    Q_INVOKABLE void grpMinutos_clickHandler() { activate(false); }
    Q_INVOKABLE void butDoisPontos_clickHandler();
    Q_INVOKABLE void butApaga_clickHandler();
    Q_INVOKABLE void adicionaValor(const QString &digit);

private:
    void activate(bool horas);
    QString &activeField() { return m_onHoras ? m_horas : m_minutos; }

    QString m_horas;
    QString m_minutos;
    bool m_onHoras = true;
    bool m_recomeca = true; ///< The next digit starts the active field anew.
};

} // namespace components
