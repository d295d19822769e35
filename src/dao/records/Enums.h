#pragma once

#include <QObject>

namespace dao {

Q_NAMESPACE

/// What the screen that is handed a record is to do with it. Never stored.
enum class Accao { None, Inserir, Editar, Alterar, Consultar };
Q_ENUM_NS(Accao)

/// Orders and quotes share one table, one numbering and one editor.
enum class TipoDossie { None = 0, Encomenda = 1, Orcamento = 2 };
Q_ENUM_NS(TipoDossie)

/// An order stays `Released` once it is sent; its `sincronizada` tells that it was.
enum class StatusEncomenda { Released = 0, Closed = 1, InPreparation = 2 };
Q_ENUM_NS(StatusEncomenda)

/// The state of a visit or an appointment.
enum class Estado { InProgress = 0, Concluded = 1 };
Q_ENUM_NS(Estado)

/// What a sales total adds up.
enum class Origem { Documentos = 0, Encomendas = 1 };
Q_ENUM_NS(Origem)

} // namespace dao
