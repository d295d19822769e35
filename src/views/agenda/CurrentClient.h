#pragma once

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "components/View.h"

// The client of the visit or appointment in hand. There is none when the record's client is no longer stored,
// while a client without a code says that the record is to have no client.
namespace views {

inline dao::Cliente currentClient()
{
    return varGlobal().cliente().value_or(dao::Cliente());
}

/// Without a current client, the record keeps the code and name that it had.
template <typename Record>
Record withCurrentClient(Record record)
{
    if (const auto &cliente = varGlobal().cliente()) {
        record.cliente = cliente->codigo;
        record.clienteNome = cliente->nome;
    }
    return record;
}

/// Whether there is a current client with a code. When not, the view says so.
[[nodiscard]] inline bool confirmCurrentClient(components::View &view)
{
    if (!currentClient().codigo.isEmpty())
        return true;
    view.alert(Traduz("trad.NenhumClienteSelecionado"));
    return false;
}

/// A title followed by the current client's name.
inline QString titleWithClient(const QString &title)
{
    return title + " - " + currentClient().nome;
}

} // namespace views
