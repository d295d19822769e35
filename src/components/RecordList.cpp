/*
 * Serves a list model's roles from two parallel lists, names and reader functions, in which a
 * role's number is its position plus Qt::UserRole.
 */
#include "components/RecordList.h"

namespace components {

QHash<int, QByteArray> RecordListBase::roleNames() const
{
    QHash<int, QByteArray> roles;
    // The size before each insertion is the name's position: the third name gets Qt::UserRole + 2,
    // which data() turns back into reader 2.
    for (const QByteArray &name : m_names)
        roles.insert(Qt::UserRole + int(roles.size()), name);
    return roles;
}

QVariant RecordListBase::data(const QModelIndex &index, int role) const
{
    const int reader = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= rowCount() || reader < 0 || reader >= m_readers.size())
        return {};
    return m_readers[reader](index.row());
}

void RecordListBase::refresh()
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void RecordListBase::defineRole(const QByteArray &name, std::function<QVariant(int)> read)
{
    if (const auto known = m_names.indexOf(name); known >= 0) {
        // Replacing the reader in place keeps the role's number.
        m_readers[known] = std::move(read);
    } else {
        m_names << name;
        m_readers << std::move(read);
    }
}

} // namespace components
