#pragma once

#include "components/RecordList.h"
#include "components/View.h"
#include "orders/Draft.h"

namespace views {

/// The order editor's list of lines: a row for each size, or for each article and colour, as the
/// representative has set it.
class LinesPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of the order editor")
    Q_PROPERTY(bool bySize MEMBER m_bySize CONSTANT)
    Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY changed)

public:
    LinesPanel(components::View &owner, const orders::Draft &draft);

    QAbstractListModel *rows() { return &m_rows; }

    /// Makes the rows anew from the order's lines. The selection stays with its line.
    void refresh();

    std::optional<orders::LineKey> selected() const;
    void select(int row);
    /// Selects the article's first row. False when the order holds none.
    bool selectArticle(const QString &refArtigo);

signals:
    void changed();

private:
    struct Row
    {
        orders::LineKey key;
        QString nome;
        double quantidade;
        QString unidade;
        double preco;
        double valor;
    };

    QList<Row> currentRows() const;

    const orders::Draft &m_draft;
    bool m_bySize;
    components::RecordList<Row> m_rows;
    int m_selectedRow = -1;
};

} // namespace views
