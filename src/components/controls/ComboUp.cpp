/*
 * Keeps a selector's choice and opens the list that changes it; choices from code and from the
 * list both go through show(), but only the latter run the handler.
 */
#include "components/controls/ComboUp.h"

#include "components/popups/ComboUpList.h"

namespace components {

ComboUp::ComboUp(View &owner) : QObject(&owner), m_owner(owner), m_number(owner.nextComboNumber()) {}

void ComboUp::show(Choice choice)
{
    m_choice = std::move(choice);
    emit changed();
}

void ComboUp::select(const QString &ID)
{
    const auto entry = std::ranges::find(m_dados, ID, &Choice::ID);
    show(entry != m_dados.end() ? *entry : Choice{ID, ""});
}

void ComboUp::openList()
{
    m_owner.open<ComboUpList>(m_number, m_dados, ID(), [this](const Choice &choice) {
        // Shown first, so that the handler already reads the new ID().
        show(choice);
        if (m_chosen)
            m_chosen();
    });
}

} // namespace components
