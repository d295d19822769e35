/*
 * Turns key presses into field texts and books each accepted text into the grid. A key goes
 * through type, which may reject it, then bookText reads the text and book passes the value to the
 * grid's selected size or price. The text and the booked value can differ: a text that cannot be
 * read stays visible while the grid returns to m_before. Changing size or colour reloads quantity
 * and volume, whereas price and discount belong to the whole article and are loaded once.
 */
#include "orders/Keypad.h"

#include "formats/Amounts.h"

namespace orders {
namespace {

/// More than any order needs, and few enough for every product and sum to stay finite.
constexpr int longestText = 12;
/// Money has no third decimal.
constexpr int priceDecimals = 2;

} // namespace

Keypad::Keypad(Grid &grid, Rules rules) : m_grid(grid), m_rules(rules)
{
    m_texts[Preco] = formats::arredondaValor(grid.price().preco(), 2);
    m_texts[Desconto] = formats::shortest(grid.price().desconto());
    for (const Field field : {Preco, Desconto})
        m_before[field] = held(field);
    loadSize();
}

void Keypad::setFocus(Field field)
{
    // A second tap on the volumes goes on with what was typed there.
    if (field != Volume || m_focus != Volume)
        m_novoFocus = true;
    m_focus = field;
    // Works on m_focus, so the focus has to move first.
    startEntry();
}

void Keypad::startEntry()
{
    // A field still showing a refused text keeps its earlier fallback value.
    if (read(m_focus))
        m_before[m_focus] = held(m_focus);
}

void Keypad::AdicionaValor(QChar key)
{
    const QString before = m_texts[m_focus];
    // Of whichever mark a keyboard may have typed too.
    const qsizetype point = std::max(before.lastIndexOf('.'), before.lastIndexOf(','));
    // A zero is replaced instead of extended: "0" and then 5 gives "5", while a point gives "0."
    // to go on from.
    if (m_novoFocus || before == "0" || before == "0.00")
        type(key == '.' ? "0." : QString(key));
    else if (key == '.' ? !(before.contains('.') || before.contains(','))
                        : m_focus != Preco || point < 0 || before.size() - point - 1 < priceDecimals)
        type(before + key);
}

void Keypad::RetiraValor()
{
    QString &text = m_texts[m_focus];
    // The last character leaves "0" behind, not an empty field.
    text = text.size() == 1 ? "0" : text.left(text.size() - 1);
    m_novoFocus = false;
    bookText();
}

void Keypad::type(const QString &text)
{
    const bool hasPoint = text.contains('.') || text.contains(',');
    // A rejected text changes nothing: the old text, the booked value and the pending replacement
    // all stay.
    if (text.size() > longestText || (hasPoint && m_focus == Quantidade && !m_rules.decimalQuantities))
        return;
    m_texts[m_focus] = text;
    m_novoFocus = false;
    bookText();
}

void Keypad::bookText()
{
    // What cannot be taken stays shown, and the grid goes back to what the field held before it was typed.
    const auto value = read(m_focus);
    // If "-3" is typed over a quantity of 4, the field shows "-3" and the grid holds 4.
    book(value ? *value : m_before[m_focus]);
}

std::optional<double> Keypad::read(Field field) const
{
    const auto value =
        formats::readTyped(m_texts[field], field == Preco ? formats::Typed::Money : formats::Typed::Number);
    return value && *value >= 0 ? value : std::nullopt;
}

QString Keypad::written(Field field, double value) const
{
    switch (field) {
    case Preco:
        return formats::arredondaValor(value, priceDecimals);
    case Volume:
        return QString::number(formats::toWhole(value));
    default:
        return formats::shortest(value);
    }
}

QString Keypad::reading(Field field) const
{
    const auto value = read(field);
    // Volumes are booked as whole numbers, so the text is compared with the whole value, not with
    // the one typed.
    const double booked = field == Volume && value ? formats::toWhole(*value) : value.value_or(0);
    const bool saysItAlready =
        m_texts[field].trimmed().isEmpty() || formats::isWrittenAs(m_texts[field], booked);
    return !value || saysItAlready ? QString() : written(field, booked);
}

std::optional<Keypad::Refused> Keypad::refused() const
{
    for (const Field field : {Quantidade, Volume, Preco, Desconto}) {
        if (!read(field)) {
            // Read a second time as a plain number, because read() gives nothing both for a
            // negative value and for no number at all.
            const auto value = formats::readTyped(m_texts[field], formats::Typed::Number);
            return Refused{field, m_texts[field], written(field, held(field)), value && *value < 0};
        }
    }
    return std::nullopt;
}

double Keypad::held(Field field) const
{
    switch (field) {
    case Quantidade:
        return m_grid.tamanho().quantidade;
    case Volume:
        return m_grid.tamanho().volume;
    case Preco:
        return m_grid.price().preco();
    case Desconto:
        return m_grid.price().desconto();
    }
    return 0;
}

// The text is written from what the grid holds afterwards, not from the sum, as the grid stops at
// 0: minus on a quantity of 0 shows 0 again.
void Keypad::step(int by)
{
    const dao::Tamanho &size = m_grid.tamanho();
    if (m_focus == Quantidade) {
        book(addQuantities(size.quantidade, by));
        m_texts[Quantidade] = formats::shortest(m_grid.tamanho().quantidade);
    } else if (m_focus == Volume && m_grid.hasSizes()) {
        // Added as double, where two ints cannot overflow.
        book(double(size.volume) + by);
        m_texts[Volume] = QString::number(m_grid.tamanho().volume);
    }
    // A later refused entry then falls back to the stepped value, not the one before it.
    m_before[m_focus] = held(m_focus);
}

// At the last size of the last colour nothing moves.
void Keypad::MudaFocus()
{
    if (m_grid.sizeRow() + 1 < m_grid.tamanhos().size())
        selectSize(m_grid.sizeRow() + 1);
    else if (m_grid.colourRow() + 1 < m_grid.cores().size())
        selectColour(m_grid.colourRow() + 1);
}

void Keypad::selectColour(int row)
{
    // Has to precede showColour, which overwrites the sizes with what the order's lines say.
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
    m_before[Quantidade] = held(Quantidade);
    m_before[Volume] = held(Volume);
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
        // A Price is rebuilt from both parts, so a change of one passes the other on unchanged.
        return m_grid.setPrice(Price(value, m_grid.price().desconto()));
    case Desconto:
        // Only the shown text is cut back here; the value goes to Price as typed.
        if (value > Price::fullDiscount)
            m_texts[Desconto] = formats::shortest(Price::fullDiscount);
        return m_grid.setPrice(Price(m_grid.price().preco(), value));
    }
}

} // namespace orders
