#pragma once

#include "components/Popup.h"
#include "components/RecordList.h"

namespace components {

/// A screen's further actions, dropping down from the app bar. The chosen one runs once the menu has closed.
class OptionsMenu : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(QAbstractListModel *entries READ entries CONSTANT)

public:
    struct Entry
    {
        QString name; ///< The control's `objectName`.
        QString caption;
        QString glyph;
        std::function<void()> action;
        bool offered = true;
        bool destructive = false;
    };
    using Entries = QList<Entry>;

    OptionsMenu(Navigator &navigator, Entries entries);

    QAbstractListModel *entries() { return &m_entries; }

    Q_INVOKABLE void list_clickHandler(int row);

private:
    RecordList<Entry> m_entries;
};

} // namespace components
