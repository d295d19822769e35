#pragma once

#include "components/RecordList.h"
#include "dao/ClienteDAO.h"

namespace views {

/// The clients that a search finds, with the roles that `CustomListSkinClientes` draws. The search reads only
/// their codes, so that it keeps up with typing; a client is read when its row comes into view.
class ClientRows : public components::RecordList<QString>
{
public:
    ClientRows();

    void search(const dao::ClienteFilter &filter);
    dao::Cliente cliente(int row) { return read(at(row)); }

private:
    const dao::Cliente &read(const QString &codigo);

    QHash<QString, dao::Cliente> m_read;
};

/// The last invoice lies a year or more away, in either direction.
bool isDormant(const dao::Cliente &cliente);
/// The number of open items, as "(12)"; empty without any.
QString DevolvePendente(const dao::Cliente &cliente);
/// The last invoice, as "2025-01-07 (1000.50€)"; empty without one.
QString DevolveTextoDocumentos(const dao::Cliente &cliente);

} // namespace views
