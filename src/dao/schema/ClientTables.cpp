/*
 * Lays out the tables of clients and of their delivery addresses, both of which can be imported
 * and also changed on the device. An imported row gets 0 in its two flags, and `unsent` is the SQL
 * condition that picks the rows with either flag at 1. The flags' names differ between the tables,
 * `novo` and `alterado` against `nova` and `alterada`, so each condition has to spell its own.
 */
#include "dao/schema/Tables.h"

namespace dao::tables {

// Older files get `credito1`, `credito2`, `tipo`, `regiva`, `situacao`, `centro` and `tipoDesc` by
// steps without a fill, so their old rows hold null there, whereas `nomeComercial` is filled with
// an empty text. `foto` has neither a member nor a source, and a received file may hold only a
// blob or null in it. A null flag does not count as unsent, because in SQL null = 1 is not true.
const Table<Cliente> clientes{
    "clientes",
    {
        {"codigo", "VARCHAR(20)", &Cliente::codigo, from::text("Codigo"), Key | Searched},
        {"contribuinte", "VARCHAR(20)", &Cliente::contribuinte, from::text("NCont")},
        {"morada1", "VARCHAR(50)", &Cliente::morada1, from::text("Morada1")},
        {"morada2", "VARCHAR(50)", &Cliente::morada2, from::text("Morada2"), Searched},
        {"morada3", "VARCHAR(50)", &Cliente::morada3, from::text("Morada3"), Searched},
        {"nome", "VARCHAR(50)", &Cliente::nome, from::text("Nome"), Searched},
        {"nomeComercial", "VARCHAR(50)", &Cliente::nomeComercial, from::text("NomeComercial"), Searched},
        {"telefone", "VARCHAR(50)", &Cliente::telefone, from::text("Telefones")},
        {"fax", "VARCHAR(15)", &Cliente::fax, from::text("Fax")},
        {"email", "VARCHAR(50)", &Cliente::email, from::text("Email")},
        {"contacto", "VARCHAR(60)", &Cliente::contacto, from::text("Contacto")},
        {"pais", "VARCHAR(4)", &Cliente::pais, from::text("Pais")},
        {"condPag", "VARCHAR(4)", &Cliente::condPag, from::text("CondPag")},
        {"condEntrega", "VARCHAR(4)", &Cliente::condEntrega, from::text("CondEntrega")},
        {"codPostal", "VARCHAR(20)", &Cliente::codPostal, from::text("CP"), Searched},
        {"banco", "VARCHAR(50)", &Cliente::banco, from::text("Banco")},
        {"zona", "VARCHAR(20)", &Cliente::zona, from::text("Zona")},
        {"tabiva", "INTEGER", &Cliente::tabiva, from::number("TabIVA")},
        {"regiva", "INTEGER", &Cliente::regiva, from::number("RegIVA")},
        {"tabpreco", "INTEGER", &Cliente::tabpreco, from::number("TabPreco")},
        {"tipo", "INTEGER", &Cliente::tipo, from::number("Tipo")},
        {"observacoes", "text", &Cliente::observacoes, from::text("Obs")},
        {"campoFiltro", "VARCHAR(150)", &Cliente::campoFiltro, from::text("campofiltro"), Searched},
        {"credito1", "REAL", &Cliente::credito1, from::number("Credito1")},
        {"credito2", "REAL", &Cliente::credito2, from::number("Credito2")},
        {"novo", "bit", &Cliente::novo, from::constant(0)},
        {"alterado", "bit", &Cliente::alterado, from::constant(0)},
        {"situacao", "INTEGER", &Cliente::situacao, from::number("Situacao"), Fixed},
        {"centro", "VARCHAR(8)", &Cliente::centro, from::text("Centro")},
        {"tipoDesc", "VARCHAR(30)", &Cliente::tipoDesc, from::text("tipoDesc")},
        {"foto", "BLOB"},
    },
    {.indexes = {"nome"}, .unsent = "novo = 1 OR alterado = 1"},
};

// `chave` keeps the client's code from when the key was made, so a client's addresses are to be
// found by `cliente` and `numero`, which the index covers, and not by taking the key apart.
// `regiao` and `centro` come with an import but have no member, so a Morada does not carry them.
// The upgrade creates this whole table where it is absent; a column added later still needs a step
// of its own.
const Table<Morada> moradas{
    "Moradas",
    {
        {"chave", "VARCHAR(15)", &Morada::chave, from::text("Chave"), Key},
        {"cliente", "VARCHAR(20)", &Morada::cliente, from::text("Codigo"), Fixed},
        {"numero", "INTEGER", &Morada::numero, from::number("Num"), Fixed | Counted},
        {"morada1", "VARCHAR(50)", &Morada::morada1, from::text("Morada1")},
        {"morada2", "VARCHAR(50)", &Morada::morada2, from::text("Morada2")},
        {"morada3", "VARCHAR(50)", &Morada::morada3, from::text("Morada3")},
        {"nome", "VARCHAR(50)", &Morada::nome, from::text("Nome")},
        {"codPostal", "VARCHAR(20)", &Morada::codPostal, from::text("CP")},
        {"pais", "VARCHAR(4)", &Morada::pais, from::text("Pais")},
        {"regiao", "INTEGER", {}, from::number("Regiao")},
        {"tipo", "INTEGER", &Morada::tipo, from::number("Tipo")},
        {"nova", "bit", &Morada::nova, from::constant(0)},
        {"alterada", "bit", &Morada::alterada, from::constant(0)},
        {"centro", "VARCHAR(15)", {}, from::text("Centro")},
    },
    {.indexes = {"cliente, numero"}, .unsent = "nova = 1 OR alterada = 1"},
};

} // namespace dao::tables
