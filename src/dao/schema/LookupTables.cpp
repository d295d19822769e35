/*
 * Lays out the small tables of codes and descriptions, and those of the tax rates and of the
 * file's version. The last two are bare schemas without a record type, so their entries have no
 * member and the source comes third.
 */
#include "dao/schema/Tables.h"

namespace dao::tables {

const Table<Zona> zonas{
    "Zonas",
    {
        {"codigo", "VARCHAR(25)", &Zona::Codigo, from::text("codigo"), Key},
        {"descricao", "VARCHAR(150)", &Zona::Descricao, from::text("campo"), Verbatim},
    },
};

const Table<Pais> paises{
    "paises",
    {
        {"codigo", "VARCHAR(3)", &Pais::Codigo, from::text("Codigo"), Key},
        {"mercado", "tinyint", &Pais::Mercado, from::number("Mercado")},
        {"descricao", "VARCHAR(20)", &Pais::Descricao, from::text("Descricao"), Verbatim},
    },
};

const Table<Tipo> tipos{
    "Tipos",
    {
        {"codigo", "VARCHAR(10)", &Tipo::Codigo, from::text("Cod"), Key},
        {"descricao", "VARCHAR(50)", &Tipo::Descricao, from::text("Descricao"), Verbatim},
    },
};

const Table<Centro> centros{
    "Centros",
    {
        {"codigo", "VARCHAR(8)", &Centro::Codigo, from::text("Cod"), Key},
        {"descricao", "VARCHAR(30)", &Centro::Descricao, from::text("Descricao"), Verbatim},
    },
};

// `coddesc` is stored but has no member. In older files the upgrade fills `desco` from the column
// `desconto`.
const Table<CondPag> condPag{
    "CondPag",
    {
        {"codigo", "VARCHAR(25)", &CondPag::Codigo, from::text("Cod"), Key},
        {"coddesc", "VARCHAR(25)", {}, from::text("CodDesc")},
        {"descricao", "VARCHAR(20)", &CondPag::Descricao, from::text("Des"), Verbatim},
        {"desco", "real", &CondPag::Desconto, from::number("DescFac")},
    },
};

// `id` is `Counted`, so the check of a received file allows it up to `maxKey` and not just the
// largest int.
const Table<CondEntre> condEntrega{
    "CondEntrega",
    {
        {"id", "INTEGER", &CondEntre::ID, from::nextId("CondEntrega"), Counted},
        {"codigo", "VARCHAR(3)", &CondEntre::Codigo, from::text("Cod"), Key},
        {"descricao", "VARCHAR(40)", &CondEntre::Descricao, from::text("Des"), Verbatim},
    },
};

const TableSchema taxasIVA{
    "TaxasIVA",
    {
        {"id", "INTEGER", from::number("codigo"), Key},
        {"taxa", "REAL", from::number("taxa")},
    },
};

// Its row holds the version that decides whether a file is upgraded, so copying a received file
// leaves this table alone.
const TableSchema empresa{
    "Empresa",
    {
        {"codigo", "VARCHAR(25)", {}, Key},
        {"versao", "VARCHAR(10)"},
    },
};

} // namespace dao::tables
