#pragma once

#include "dao/records/Cliente.h"
#include "dao/records/Marcacao.h"
#include "dao/records/Morada.h"
#include "dao/records/Visita.h"

namespace dao {

// The record with each of its unset texts made empty, as an editor saves what the representative left empty:
// the file travels whole to the back office, which would otherwise find nulls in it.
Cliente withEmptyTexts(Cliente record);
Morada withEmptyTexts(Morada record);
Visita withEmptyTexts(Visita record);
Marcacao withEmptyTexts(Marcacao record);

} // namespace dao
