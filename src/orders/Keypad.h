#pragma once

#include "orders/Grid.h"

#include <QStringList>

namespace orders {

/// The four number fields of the article panel and the keys that work on them. Every change of a field is
/// booked into the grid at once.
class Keypad
{
public:
    enum Field { Quantidade, Volume, Preco, Desconto };

    struct Rules
    {
        bool decimalQuantities = true;
        bool readOnly = false; ///< A change of colour leaves the order's lines alone.
    };

    Keypad(Grid &grid, Rules rules);

    /// The fields' texts, by `Field`.
    const QStringList &texts() const { return m_texts; }
    Field focus() const { return m_focus; }
    void setFocus(Field field);
    /// The next key replaces the field's text: the field or the size has only just been chosen.
    bool novoFocus() const { return m_novoFocus; }

    /// A digit or ".".
    void AdicionaValor(QChar key);
    void RetiraValor();
    /// The whole text of the field that has the focus, as a keyboard left it.
    void type(const QString &text);
    /// A text in one of the fields that is no number, and that the grid has therefore not taken.
    std::optional<QString> unreadable() const;
    /// Plus and minus. They count the quantity, or the volumes of a size.
    void step(int by);

    /// On to the next size, or to the first size of the next colour.
    void MudaFocus();
    void selectColour(int row);
    void selectSize(int row);
    /// Shows the selected size's values, ready to be typed over.
    void loadSize();

private:
    void bookText();
    void book(double value);

    Grid &m_grid;
    Rules m_rules;
    QStringList m_texts = QStringList(Desconto + 1);
    Field m_focus = Quantidade;
    bool m_novoFocus = true;
};

} // namespace orders
