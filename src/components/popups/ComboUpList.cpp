/*
 * Presents a selector's entries as a list model and hands the picked one back through the pop-up's
 * commit handler.
 */
#include "components/popups/ComboUpList.h"

#include "Classes/VariaveisGlobais.h"

namespace components {

ComboUpList::ComboUpList(Navigator &navigator, int number, const QList<Choice> &dados,
                         const QString &currentID, std::function<void(const Choice &)> chosen)
    : Popup(navigator),
      m_dados(dados),
      m_chosen(std::move(chosen)),
      m_number(number),
      m_currentRow(m_dados.rowOf(currentID, &Choice::ID))
{
    // Choice has no meta-object to take roles from, so this is the model's only role.
    m_dados.addRole("label", &Choice::text);
}

void ComboUpList::list_changeHandler(int row)
{
    // The bound handler holds its own copy of the entry.
    onCommit(std::bind_front(m_chosen, m_dados.at(row))).commit();
}

void ComboUpList::creationComplete()
{
    varGlobal().ComboAberta = m_number;
}

// Cancelling comes through here too, so the number is cleared even when nothing was picked.
void ComboUpList::left()
{
    varGlobal().ComboAberta = 0;
}

} // namespace components
