#pragma once

#include "backoffice/wire/Xml.h"
#include "formats/Table.h"

namespace backoffice {

/// Writes the tables as an inline schema followed by a diffgram of their rows.
void writeDataSet(Xml &xml, const formats::TableResult &tables);

} // namespace backoffice
