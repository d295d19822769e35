#pragma once

#include "components/RecordList.h"
#include "dao/records/Cliente.h"

namespace views {

/// Clients as the search finds them, with the roles that `CustomListSkinClientes` draws.
class ClientRows : public components::RecordList<dao::Cliente>
{
public:
    ClientRows();
};

} // namespace views
