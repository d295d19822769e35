/*
 * Edits hours and minutes as two separate texts, one of them active, and joins them again on
 * commit.
 */
#include "components/popups/TecladoNumerico.h"

namespace components {

TecladoNumerico::TecladoNumerico(Navigator &navigator, const QString &time,
                                 std::function<void(const QString &)> set)
    : Popup(navigator), m_horas(time.section(':', 0, 0)), m_minutos(time.section(':', 1, 1))
{
    // Padding completes short or cleared fields: "9" and an empty text give "09:00".
    onCommit([this, set] { set(m_horas.rightJustified(2, '0') + ':' + m_minutos.rightJustified(2, '0')); });
}

void TecladoNumerico::butDoisPontos_clickHandler()
{
    // While the minutes are active the colon does nothing, so half-typed minutes are not started
    // anew.
    if (m_onHoras)
        activate(false);
}

void TecladoNumerico::butApaga_clickHandler()
{
    activeField().clear();
    emit changed();
}

void TecladoNumerico::adicionaValor(const QString &digit)
{
    const QString candidate = activeField() + digit;
    // In the hours, "1" then "2" gives "12", but "2" then "5" would be 25, so the field restarts
    // as "5".
    const bool fits = candidate.toInt() <= (m_onHoras ? 23 : 59);
    // A longer candidate fits only through leading zeros.
    activeField() = !m_recomeca && fits ? candidate.right(2) : digit;
    m_recomeca = false;
    emit changed();
}

void TecladoNumerico::activate(bool horas)
{
    m_onHoras = horas;
    m_recomeca = true;
    emit changed();
}

} // namespace components
