#include "orders/Keypad.h"

#include "formats/Amounts.h"

namespace orders {
namespace {

/// More than any order needs, and few enough for every product and sum to stay finite.
constexpr int longestText = 12;

} // namespace

Keypad::Keypad(Grid &grid, Rules rules) : m_grid(grid), m_rules(rules)
{
    m_texts[Preco] = formats::arredondaValor(grid.price().preco(), 2);
    m_texts[Desconto] = formats::shortest(grid.price().desconto());
    loadSize();
}

void Keypad::setFocus(Field field)
{
    // A second tap on the volumes goes on with what was typed there.
    if (field != Volume || m_focus != Volume)
        m_novoFocus = true;
    m_focus = field;
}

void Keypad::AdicionaValor(QChar key)
{
    const QString before = m_texts[m_focus];
    if (m_novoFocus || before == "0" || before == "0.00")
        type(key == '.' ? "0." : QString(key));
    else if (key != '.' || !(before.contains('.') || before.contains(',')))
        type(before + key);
}

void Keypad::RetiraValor()
{
    QString &text = m_texts[m_focus];
    text = text.size() == 1 ? "0" : text.left(text.size() - 1);
    m_novoFocus = false;
    bookText();
}

void Keypad::type(const QString &text)
{
    const bool hasPoint = text.contains('.') || text.contains(',');
    if (text.size() > longestText || (hasPoint && m_focus == Quantidade && !m_rules.decimalQuantities))
        return;
    m_texts[m_focus] = text;
    m_novoFocus = false;
    bookText();
}

void Keypad::bookText()
{
    // What is no number stays shown, and the grid keeps what it had.
    if (const auto value = formats::readTyped(m_texts[m_focus]))
        book(*value);
}

std::optional<QString> Keypad::unreadable() const
{
    for (const QString &text : m_texts) {
        if (!formats::readTyped(text))
            return text;
    }
    return std::nullopt;
}

void Keypad::step(int by)
{
    const dao::Tamanho &size = m_grid.tamanho();
    if (m_focus == Quantidade) {
        book(addQuantities(size.quantidade, by));
        m_texts[Quantidade] = formats::shortest(m_grid.tamanho().quantidade);
    } else if (m_focus == Volume && m_grid.hasSizes()) {
        book(double(size.volume) + by);
        m_texts[Volume] = QString::number(m_grid.tamanho().volume);
    }
}

void Keypad::MudaFocus()
{
    if (m_grid.sizeRow() + 1 < m_grid.tamanhos().size())
        selectSize(m_grid.sizeRow() + 1);
    else if (m_grid.colourRow() + 1 < m_grid.cores().size())
        selectColour(m_grid.colourRow() + 1);
}

void Keypad::selectColour(int row)
{
    if (!m_rules.readOnly)
        m_grid.commit();
    m_grid.showColour(row);
    loadSize();
}

void Keypad::selectSize(int row)
{
    m_grid.selectSize(row);
    loadSize();
}

void Keypad::loadSize()
{
    m_texts[Quantidade] = formats::shortest(m_grid.tamanho().quantidade);
    m_texts[Volume] = QString::number(m_grid.tamanho().volume);
    m_novoFocus = true;
}

void Keypad::book(double value)
{
    switch (m_focus) {
    case Quantidade:
        return m_grid.setQuantity(value);
    case Volume:
        return m_grid.setVolume(formats::toWhole(value));
    case Preco:
        return m_grid.setPrice(Price(value, m_grid.price().desconto()));
    case Desconto:
        if (value > Price::fullDiscount)
            m_texts[Desconto] = formats::shortest(Price::fullDiscount);
        return m_grid.setPrice(Price(m_grid.price().preco(), value));
    }
}

} // namespace orders
