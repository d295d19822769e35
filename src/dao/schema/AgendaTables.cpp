/*
 * Lays out the tables of visits, appointments and subjects. An entry gives a column's name and
 * declared type, then the record's member, the source in an imported row and the traits, with {}
 * where there is none. New files are created from these lists and received ones are checked
 * against them, so a column added here also needs an upgrade step for the files that exist
 * already.
 */
#include "dao/schema/Tables.h"

namespace dao::tables {
namespace {

double duration(const formats::Table::Row &row)
{
    // Widened to double before the subtraction, so the difference cannot overflow an integer: an
    // end of 630 and a start of 570 give 60. An end before its start gives a negative length.
    return double(whole(row["Fim"])) - whole(row["Inicio"]);
}

} // namespace

// No entry names a source, so an imported row has nothing to fill a visit from.
const Table<Visita> visitas{
    "Visitas",
    {
        {"id", "integer", &Visita::id, {}, Key},
        {"data", "VARCHAR(10)", &Visita::data, {}, Searched},
        {"hinicio", "VARCHAR(5)", &Visita::hinicio},
        {"hfim", "VARCHAR(5)", &Visita::hfim},
        {"inicio", "integer", &Visita::inicio},
        {"fim", "integer", &Visita::fim},
        {"duracao", "REAL", &Visita::duracao},
        {"descricao", "VARCHAR(250)", &Visita::descricao},
        {"cliente", "VARCHAR(20)", &Visita::cliente},
        {"clienteNome", "VARCHAR(50)", &Visita::clienteNome, {}, Searched},
        {"estado", "Integer", &Visita::estado},
        {"novo", "bit", &Visita::novo},
        {"alterado", "bit", &Visita::alterado},
    },
    {.indexes = {"cliente"}},
};

// `duracao` is worked out from two fields of the row instead of being read from one.
const Table<Marcacao> marcacoes{
    "Marcacoes",
    {
        {"id", "integer", &Marcacao::id, from::number("ID"), Key},
        {"data", "VARCHAR(10)", &Marcacao::data, from::paddedDate("Data")},
        {"hinicio", "VARCHAR(5)", &Marcacao::hinicio, from::text("HInicio")},
        {"hfim", "VARCHAR(5)", &Marcacao::hfim, from::text("HFim")},
        {"inicio", "integer", &Marcacao::inicio, from::number("Inicio")},
        {"fim", "integer", &Marcacao::fim, from::number("Fim")},
        {"duracao", "REAL", &Marcacao::duracao, from::row(duration)},
        {"descricao", "VARCHAR(250)", &Marcacao::descricao, from::text("Descricao")},
        {"cliente", "VARCHAR(20)", &Marcacao::cliente, from::text("Cliente")},
        {"clienteNome", "VARCHAR(50)", &Marcacao::clienteNome, from::text("ClienteNome")},
        {"assunto", "VARCHAR(50)", &Marcacao::assunto, from::text("Assunto")},
        {"assuntoID", "int", &Marcacao::assuntoID, from::number("AssuntoID")},
        {"estado", "Integer", &Marcacao::estado, from::number("Estado")},
        {"tipo", "Integer", &Marcacao::tipo, from::constant(0)},
        {"novo", "bit", &Marcacao::novo},
        {"alterado", "bit", &Marcacao::alterado},
    },
    {.indexes = {"cliente"}, .unsent = "novo = 1 OR alterado = 1"},
};

// `novo` has no member, so an Assunto does not carry the 0 that an import gives it.
const Table<Assunto> assuntos{
    "Assuntos",
    {
        {"id", "VARCHAR(25)", &Assunto::ID, from::text("Codigo"), Key},
        {"descricao", "VARCHAR(50)", &Assunto::Descricao, from::text("Descricao"), Verbatim},
        {"novo", "bit", {}, from::constant(0)},
    },
};

} // namespace dao::tables
