#pragma once

#include "components/Popup.h"
#include "components/RecordList.h"
#include "formats/Table.h"

namespace views {

/// What the two stock dialogs share: the rows of the back office's answer, any of which can be selected.
class StockDialog : public components::Popup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QAbstractListModel *dataProvider READ dataProvider CONSTANT)

public:
    QAbstractListModel *dataProvider() { return &m_rows; }
    void showAnswer(const formats::Table &answer);

    Q_INVOKABLE void list_clickHandler(int row);

protected:
    StockDialog(components::Navigator &navigator, QString title);

    const formats::Table &answer() const { return m_answer; }
    /// Shows a column of the answer as a role of the rows.
    void addColumn(const QByteArray &role, const QString &column);
    /// The topmost of the selected rows.
    std::optional<formats::Table::Row> firstSelected() const;

private:
    QString m_title;
    formats::Table m_answer;
    components::RecordList<int> m_rows;
    QSet<int> m_selected;
};

} // namespace views
