/*
 * Lays out the tables of orders and of their lines, which are tied by `nEncomenda`. No column
 * names a source, so an imported row has nothing to fill them from. In older files the upgrade
 * fills `quant` in both tables from the column `quantidade`, a name that the members still have.
 */
#include "dao/schema/Tables.h"

namespace dao::tables {

// `idVisita` is 0 for an order without a visit, and otherwise negative, as visit ids are. The
// check of a received file lets this pass, since its range runs from -`maxKey` to `maxKey`. An
// upgraded file also has a column `dataInicioEntrega`, which is not listed here; such a column is
// accepted as long as it has no NOT NULL, default or computed value.
const Table<Encomenda> encomendas{
    "Encomendas",
    {
        {"nEncomenda", "INTEGER", &Encomenda::nEncomenda, {}, Key},
        {"nServidor", "INTEGER", &Encomenda::nServidor},
        {"tipo", "INTEGER", &Encomenda::tipo, {}, Fixed},
        {"encCliente", "VARCHAR(20)", &Encomenda::encCliente, {}, KeptWhenUnset},
        {"cliente", "VARCHAR(20)", &Encomenda::cliente},
        {"centro", "VARCHAR(10)", &Encomenda::centro},
        {"data", "VARCHAR(10)", &Encomenda::data, {}, Verbatim},
        {"dataEntrega", "VARCHAR(10)", &Encomenda::dataEntrega, {}, Verbatim},
        {"cPagamento", "VARCHAR(4)", &Encomenda::cPagamento},
        {"cEntrega", "VARCHAR(4)", &Encomenda::cEntrega},
        {"observacoes", "TEXT", &Encomenda::observacoes},
        {"quant", "REAL", &Encomenda::quantidade},
        {"desconto", "REAL", &Encomenda::desconto},
        {"valor", "REAL", &Encomenda::valor},
        {"valorBruto", "REAL", &Encomenda::valorBruto},
        {"valorIva", "REAL", &Encomenda::valorIva},
        {"valorDescComercial", "REAL", &Encomenda::valorDescComercial},
        {"repeticao", "bit", &Encomenda::repeticao},
        {"morNum", "INTEGER", &Encomenda::morNum},
        {"status", "INTEGER", &Encomenda::status},
        {"idVisita", "INTEGER", &Encomenda::idVisita, {}, Counted},
        {"sincronizada", "bit", &Encomenda::sincronizada},
    },
    {.indexes = {"cliente, tipo", "data, valor", "idVisita"}},
};

// `Generated` marks a key that SQLite gives out. When a received file is copied, the last number
// given is carried over with the rows, so that the id of a deleted line is not given again.
// Without the trait that step would skip this table.
const Table<EncomendaLinha> encomendaLinhas{
    "EncomendaLinhas",
    {
        {"id", "INTEGER", &EncomendaLinha::id, {}, Key | Generated},
        {"nEncomenda", "INTEGER", &EncomendaLinha::nEncomenda, {}, Counted},
        {"refArtigo", "VARCHAR(20)", &EncomendaLinha::refArtigo},
        {"cor", "VARCHAR(20)", &EncomendaLinha::cor, {}, Verbatim},
        {"tamanho", "VARCHAR(20)", &EncomendaLinha::tamanho, {}, Verbatim},
        {"unidade", "VARCHAR(5)", &EncomendaLinha::unidade},
        {"quant", "REAL", &EncomendaLinha::quantidade},
        {"volume", "INTEGER", &EncomendaLinha::volume},
        {"desconto", "REAL", &EncomendaLinha::desconto},
        {"tabiva", "INTEGER", &EncomendaLinha::tabiva},
        {"iva", "INTEGER", &EncomendaLinha::iva},
        {"precoArtigo", "REAL", &EncomendaLinha::precoArtigo},
        {"precoAlterado", "REAL", &EncomendaLinha::precoAlterado},
        {"preco", "REAL", &EncomendaLinha::preco},
        {"valorSD", "REAL", &EncomendaLinha::valorSD},
        {"valor", "REAL", &EncomendaLinha::valor},
        {"descricao", "VARCHAR(100)", &EncomendaLinha::descricao},
    },
    {.indexes = {"nEncomenda"}, .duplicates = Duplicates::Keep},
};

} // namespace dao::tables
