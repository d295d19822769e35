/*
 * Opens message and question pop-ups over a view, and runs its saves with their own failure text.
 */
#include "components/View.h"

#include "components/popups/Alert.h"
#include "components/popups/Alerta.h"

namespace components {

QString View::name() const
{
    return QString(metaObject()->className()).section("::", -1);
}

void View::alert(const QString &message)
{
    open<Alerta>(message);
}

Popup &View::ask(const QString &question, std::function<void()> yes)
{
    return open<Alert>(question).onCommit(std::move(yes));
}

bool View::trySave(const std::function<void()> &action)
{
    return m_navigator.attempt(action, "trad.ErroGravar");
}

void View::show(Popup *popup)
{
    // Popup::close() asks this owner whether the handlers may still run.
    popup->m_owner = this;
    if (isShown() || popup->outlivesScreen())
        m_navigator.open(popup);
    else
        popup->deleteLater();
}

} // namespace components
