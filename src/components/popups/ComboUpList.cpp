#include "components/popups/ComboUpList.h"

#include "Classes/VariaveisGlobais.h"

namespace components {

ComboUpList::ComboUpList(Navigator &navigator, int number, const QList<Choice> &dados,
                         const QString &currentID, std::function<void(const Choice &)> chosen)
    : Popup(navigator), m_dados(dados), m_number(number)
{
    m_dados.addRole("label", &Choice::text);
    if (const auto current = std::ranges::find(dados, currentID, &Choice::ID); current != dados.end())
        m_currentRow = int(current - dados.begin());
    onCommit([this, chosen] { chosen(m_dados.at(m_tappedRow)); });
}

void ComboUpList::list_changeHandler(int row)
{
    m_tappedRow = row;
    commit();
}

void ComboUpList::creationComplete()
{
    varGlobal().ComboAberta = m_number;
}

void ComboUpList::left()
{
    varGlobal().ComboAberta = 0;
}

} // namespace components
