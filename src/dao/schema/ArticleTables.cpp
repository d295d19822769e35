/*
 * Lays out the tables of articles and of what describes them: families, catalogues, colours and
 * sizes. Most columns copy one field of an imported row, while a few take a constant, a next id or
 * a value computed from several fields. Table and column names are matched without regard to case
 * when a received file is checked, but a column that is missing after the upgrade gets the file
 * refused.
 */
#include "dao/schema/Tables.h"

namespace dao::tables {
namespace {

// Packs three channels into one number, red highest, and prints it as six lower-case digits
// without a leading #. R 255, G 128, B 0 become 0xff0000 | 0x8000 | 0, thus "ff8000".
QString RGBtoHEX2(const formats::Table::Row &row)
{
    // Unsigned, as the shifts and %x want it. A channel has to lie within 0 to 255, because
    // nothing masks it and a larger one would run into its neighbour.
    const auto channel = [&](const QString &column) { return uint(whole(row[column])); };
    // The width of 6 keeps the leading zeros: without it, pure blue would be "ff" and not
    // "0000ff".
    return QString::asprintf("%06x", channel("R") << 16 | channel("G") << 8 | channel("B"));
}

} // namespace

// An import sets `comImagem` to 0 whatever the row holds. In an upgraded file `preco6` to
// `preco10` are null in the old rows, since their steps add the column without a fill, while
// `situacao` and `catalogo` start at 0.
const Table<Artigo> artigos{
    "Artigos",
    {
        {"codigo", "VARCHAR(20)", &Artigo::codigo, from::text("Codigo"), Key},
        {"descricao", "VARCHAR(60)", &Artigo::descricao, from::text("Descricao")},
        {"familia", "VARCHAR(10)", &Artigo::familia, from::text("Familia")},
        {"epoca", "VARCHAR(10)", &Artigo::epoca, from::text("Epoca")},
        {"preco1", "REAL", &Artigo::preco1, from::price("Preco1")},
        {"preco2", "REAL", &Artigo::preco2, from::price("Preco2")},
        {"preco3", "REAL", &Artigo::preco3, from::price("Preco3")},
        {"preco4", "REAL", &Artigo::preco4, from::price("Preco4")},
        {"preco5", "REAL", &Artigo::preco5, from::price("Preco5")},
        {"preco6", "REAL", &Artigo::preco6, from::price("Preco6")},
        {"preco7", "REAL", &Artigo::preco7, from::price("Preco7")},
        {"preco8", "REAL", &Artigo::preco8, from::price("Preco8")},
        {"preco9", "REAL", &Artigo::preco9, from::price("Preco9")},
        {"preco10", "REAL", &Artigo::preco10, from::price("Preco10")},
        {"tamanho", "VARCHAR(25)", &Artigo::tamanho, from::text("Tam")},
        {"cor", "VARCHAR(25)", &Artigo::cor, from::text("Cor")},
        {"unidade", "VARCHAR(10)", &Artigo::unidade, from::text("Unidade")},
        {"observacoes", "text", &Artigo::observacoes, from::text("OBS")},
        {"tabiva", "INTEGER", &Artigo::tabiva, from::number("TabIVA")},
        {"comImagem", "bit", &Artigo::comImagem, from::constant(0)},
        {"novo", "bit"},
        {"novidade", "bit", &Artigo::novidade, from::number("Novidade")},
        {"promocao", "bit", &Artigo::promocao, from::number("Promocao")},
        {"relacionados", "VARCHAR(50)", &Artigo::relacionados, from::text("Relacionados")},
        {"situacao", "INTEGER", &Artigo::situacao, from::number("Situacao")},
        {"catalogo", "INTEGER", &Artigo::catalogo, from::number("Catalogo")},
        {"tipoArtigo", "VARCHAR(10)", &Artigo::tipoArtigo, from::text("TipoArtigo")},
    },
    {.indexes = {"descricao, codigo, familia, situacao"}},
};

// `codigo` is the key, and `id` is a number made at import.
const Table<Familia> familias{
    "Familias",
    {
        {"id", "INTEGER", &Familia::ID, from::nextId("Familias"), Counted},
        {"codigo", "VARCHAR(10)", &Familia::Codigo, from::text("Codigo"), Key},
        {"pai", "VARCHAR(10)", &Familia::Pai, from::text("Pai"), Verbatim},
        {"descricao", "VARCHAR(30)", &Familia::Descricao, from::text("Descricao"), Verbatim},
    },
};

const Table<Catalogo> catalogos{
    "Catalogos",
    {
        {"id", "integer", &Catalogo::ID, from::number("Id"), Key},
        {"descricao", "VARCHAR(50)", &Catalogo::Descricao, from::text("Descricao"), Verbatim},
    },
};

// Rows from before `hexadecimal` existed get '#000000' from the upgrade, until something writes
// them anew.
const Table<Cor> cores{
    "Cores",
    {
        {"id", "VARCHAR(25)", &Cor::ID, from::text("id"), Key},
        {"tabela", "VARCHAR(20)", &Cor::Tabela, from::text("CodTabela"), Verbatim},
        {"hexadecimal", "VARCHAR(10)", &Cor::hexadecimal, from::row(RGBtoHEX2), Verbatim},
        {"cor", "VARCHAR(20)", &Cor::_Cor, from::text("Cor"), Verbatim},
    },
    {.indexes = {"tabela"}},
};

// The record's `quantidade` and `volume` have no column here, so they are lost when a size is
// stored.
const Table<Tamanho> tamanhos{
    "Tamanhos",
    {
        {"id", "VARCHAR(25)", &Tamanho::ID, from::text("id"), Key},
        {"tabela", "VARCHAR(20)", &Tamanho::Tabela, from::text("CodTabela"), Verbatim},
        {"tamanho", "VARCHAR(20)", &Tamanho::_Tamanho, from::text("Tamanho"), Verbatim},
        {"ordem", "int", &Tamanho::ordem, from::number("Ordem")},
    },
    {.indexes = {"tabela"}},
};

} // namespace dao::tables
