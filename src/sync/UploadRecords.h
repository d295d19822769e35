#pragma once

#include "dao/records/Cliente.h"
#include "dao/records/Encomenda.h"
#include "dao/records/Marcacao.h"
#include "dao/records/Morada.h"

/// How each kind of record is written for its upload, and what its acceptance does to it.
namespace synchronisation {

/// Without records, the empty text.
QString uploadDocument(const QList<dao::Cliente> &clientes);
QString uploadDocument(const QList<dao::Morada> &moradas);
QString uploadDocument(const QList<dao::Marcacao> &marcacoes);

/// The representative may have gone on working while the answer was under way. A record that is no longer
/// as it was sent keeps the change and stays flagged for it, though no longer as new.
void markAccepted(const dao::Cliente &sent);
void markAccepted(const dao::Morada &sent);
void markAccepted(const dao::Marcacao &sent);

/// An order is never sent twice, changed or not. False when it has been deleted since.
bool markAccepted(const dao::Encomenda &sent);

} // namespace synchronisation
