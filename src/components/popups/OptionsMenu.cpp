/*
 * Keeps the offered entries, publishes them to QML by role and commits the tapped row's action.
 */
#include "components/popups/OptionsMenu.h"

namespace components {

OptionsMenu::OptionsMenu(Navigator &navigator, Entries entries) : Popup(navigator)
{
    // Filtering comes before `assign`, so a row number from QML counts only offered entries.
    entries.removeIf([](const Entry &entry) { return !entry.offered; });
    m_entries.assign(std::move(entries));
    m_entries.addRole("name", &Entry::name);
    m_entries.addRole("caption", &Entry::caption);
    m_entries.addRole("glyph", &Entry::glyph);
    m_entries.addRole("destructive", &Entry::destructive);
}

void OptionsMenu::list_clickHandler(int row)
{
    onCommit(m_entries.at(row).action).commit();
}

} // namespace components
