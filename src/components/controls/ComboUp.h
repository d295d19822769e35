#pragma once

#include "components/View.h"

namespace components {

/// One entry of a selector or of a list to choose from.
struct Choice
{
    QString ID;
    QString text;
};

/// The rows of one of the store's look-up tables as entries.
template <typename Lookup>
QList<Choice> choicesOf(const QList<Lookup> &rows)
{
    QList<Choice> choices;
    for (const Lookup &row : rows)
        choices.append({row.ID, row.Descricao});
    return choices;
}

/// A drop-down selector: its entries and the chosen one. It is a member of a view, drawn by `ComboUpField`.
class ComboUp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of a screen")
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit ComboUp(View &owner);

    void setDados(QList<Choice> dados) { m_dados = std::move(dados); }
    const QList<Choice> &dados() const { return m_dados; }

    /// Shows a stored choice, which need not be among the entries.
    void show(Choice choice);
    /// Shows the entry with this identifier. When there is none, the identifier is kept without a text.
    void select(const QString &ID);

    /// Offers a look-up table's rows, and selects one.
    template <typename Lookup>
    void offer(const QList<Lookup> &rows, const QString &ID)
    {
        setDados(choicesOf(rows));
        select(ID);
    }

    QString ID() const { return m_choice.ID; }
    QString text() const { return m_choice.text; }

    /// Runs after every choice that the representative makes, of the entry already shown too.
    void onChoice(std::function<void()> handler) { m_chosen = std::move(handler); }

    Q_INVOKABLE void openList();

signals:
    void changed();

private:
    View &m_owner;
    int m_number;
    QList<Choice> m_dados;
    Choice m_choice;
    std::function<void()> m_chosen;
};

} // namespace components
