/*
 * Declares a popup whose options serve both as its input and as its working state: taps edit the
 * selection inside them, and the commit passes that selection to the callback.
 */
#pragma once

#include "components/Popup.h"
#include "components/RecordList.h"

namespace components {

/// Offers rows to tick, and hands back the positions of those that are ticked, in the list's order.
class PopupList : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QAbstractListModel *dataProvider READ dataProvider CONSTANT)
    Q_PROPERTY(bool allowMultipleSelection READ allowMultipleSelection CONSTANT)

public:
    struct Options
    {
        QString title;
        QStringList labels;
        // Positions in `labels`, from 0. With multiple selection they must come in ascending
        // order, because a tap finds the place of a new one by binary search.
        QList<int> selectedItems;
        bool allowMultipleSelection = false;
    };

    PopupList(Navigator &navigator, Options options, std::function<void(const QList<int> &)> confirmed);

    QString title() const { return m_options.title; }
    QAbstractListModel *dataProvider() { return &m_rows; }
    bool allowMultipleSelection() const { return m_options.allowMultipleSelection; }

    Q_INVOKABLE void list_clickHandler(int row);

private:
    Options m_options;
    // Row numbers only; the roles read `m_options`, so a changed selection needs a refresh of this
    // list.
    RecordList<int> m_rows;
};

} // namespace components
