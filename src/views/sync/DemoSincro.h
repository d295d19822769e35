#pragma once

#include "components/Popup.h"

namespace views {

/// The first-run pop-up: asks for the name and e-mail that the first log-in needs.
class DemoSincro : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the home menu")
    Q_PROPERTY(QString nome MEMBER m_nome NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(bool refused MEMBER m_refused NOTIFY changed)

public:
    DemoSincro(components::Navigator &navigator,
               std::function<void(const QString &nome, const QString &email)> confirmed);

    Q_INVOKABLE void butSim_clickHandler();

private:
    QString m_nome;
    QString m_email;
    bool m_refused = false;
};

} // namespace views
