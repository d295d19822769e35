#include "views/sync/DemoSincro.h"

namespace views {

DemoSincro::DemoSincro(components::Navigator &navigator,
                       std::function<void(const QString &, const QString &)> confirmed)
    : Popup(navigator)
{
    // The name ends at its first ";", and the e-mail starts after its last.
    onCommit([this, confirmed] { confirmed(m_nome.section(';', 0, 0), m_email.section(';', -1)); });
}

void DemoSincro::butSim_clickHandler()
{
    if (!m_nome.isEmpty() && m_email.contains('@') && m_email.contains('.'))
        return commit();
    m_refused = true;
    emit changed();
}

} // namespace views
