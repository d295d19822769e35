#pragma once

#include "orders/Grid.h"

#include <QStringList>

#include <array>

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

    /// A digit or ".", which is always the decimal point. A price takes no third decimal.
    void AdicionaValor(QChar key);
    void RetiraValor();
    /// The whole text of the field that has the focus, as a keyboard left it.
    void type(const QString &text);

    /// What a field's text was read as, in the form in which the panel writes that field, when the text does
    /// not already say it that way ("1,5" is 1.5, a price "1.234" is 1234.00); empty otherwise.
    QString reading(Field field) const;
    /// A field whose text the grid has not taken: no number, or one below zero. The grid holds what the field
    /// held before that text was typed.
    struct Refused
    {
        Field field;
        QString text;
        QString kept; ///< In the form in which the panel writes that field.
        bool belowZero;
    };
    std::optional<Refused> refused() const;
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
    /// What the grid holds for the field.
    double held(Field field) const;
    std::optional<double> read(Field field) const;
    QString written(Field field, double value) const;
    /// The entry into the field that has the focus starts afresh from what the grid holds.
    void startEntry();

    Grid &m_grid;
    Rules m_rules;
    QStringList m_texts = QStringList(Desconto + 1);
    Field m_focus = Quantidade;
    bool m_novoFocus = true;
    /// What each field held when its entry began; a text that the grid cannot take brings it back.
    std::array<double, Desconto + 1> m_before{};
};

} // namespace orders
