#pragma once

#include "formats/Table.h"

namespace synchronisation {

/// The kinds of record that go both ways: uploaded, and downloaded again.
enum class Uploaded { Clientes, Moradas, Marcacoes };

/// When the back office accepted which records. A download asked for before an acceptance may bring a record
/// as it was before its upload, and stored after the acceptance it would undo the representative's change.
/// What the device sent wins over such a row.
namespace acceptances {

/// Orders requests and acceptances: a later one has a greater moment.
using Moment = quint64;

/// The moment of a request, taken when it goes.
Moment now();
void note(Uploaded kind, const QString &key);
/// The rows, less those of records that the back office accepted after the moment.
formats::Table withoutAcceptedSince(Moment asked, Uploaded kind, const formats::Table &rows);

} // namespace acceptances

} // namespace synchronisation
