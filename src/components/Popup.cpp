/*
 * Keeps a pop-up's two handlers and, on closing, runs the one for the answer given, after the
 * navigator has removed the pop-up.
 */
#include "components/Popup.h"

namespace components {

Popup &Popup::onCommit(std::function<void()> handler)
{
    m_committed = std::move(handler);
    return *this;
}

Popup &Popup::onCancel(std::function<void()> handler)
{
    m_cancelled = std::move(handler);
    return *this;
}

void Popup::close(const std::function<void()> &handler)
{
    if (!m_open)
        return;
    navigator().remove(this);
    // The owner may have been destroyed by now, which leaves the QPointer null.
    if (handler && m_owner && m_owner->isShown())
        handler();
}

} // namespace components
