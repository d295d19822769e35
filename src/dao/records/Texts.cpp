/*
 * Picks the table by the record's type and moves the record through it, so that no list of text
 * fields is kept here.
 */
#include "dao/records/Texts.h"

#include "dao/schema/Tables.h"

namespace dao {

Cliente withEmptyTexts(Cliente record)
{
    return tables::clientes.withEmptyTexts(std::move(record));
}

Morada withEmptyTexts(Morada record)
{
    return tables::moradas.withEmptyTexts(std::move(record));
}

Visita withEmptyTexts(Visita record)
{
    return tables::visitas.withEmptyTexts(std::move(record));
}

Marcacao withEmptyTexts(Marcacao record)
{
    return tables::marcacoes.withEmptyTexts(std::move(record));
}

} // namespace dao
