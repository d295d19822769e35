/*
 * Lays out the tables of past business: documents and their lines, current accounts and products
 * sold. Every column here has both a member and a source in the imported row, so the record and
 * the table hold the same fields, though not always in the same type. In a received file a REAL
 * column must hold a finite real number or null, and a key must not be null.
 */
#include "dao/schema/Tables.h"

namespace dao::tables {

// The two strings are two indexes, and the order of the columns within each matters: the first
// serves a search by client, alone or with a date, and the second a search by date over all
// clients. The upgrade fills `codCliente` from the older column `cliente`. Both dates go through
// `paddedDate`, unlike those of the accounts and the products sold.
const Table<Documento> documentos{
    "Documentos",
    {
        {"codigo", "VARCHAR(25)", &Documento::codigo, from::text("Codigo"), Key},
        {"tipo", "VARCHAR(10)", &Documento::tipo, from::text("Tipo")},
        {"codCliente", "VARCHAR(20)", &Documento::cliente, from::text("Cliente")},
        {"nomeDoc", "VARCHAR(60)", &Documento::nomeDoc, from::text("NomeDoc")},
        {"numDoc", "VARCHAR(60)", &Documento::numDocumento, from::text("NumDoc")},
        {"nomeCliente", "VARCHAR(50)", &Documento::nomeCliente, from::text("NomeCliente")},
        {"data", "VARCHAR(10)", &Documento::data, from::paddedDate("Data")},
        {"dataVencimento", "VARCHAR(10)", &Documento::dataVencimento, from::paddedDate("DataVen")},
        {"valorBase", "REAL", &Documento::valorBase, from::number("ValorBase")},
        {"valorIVA", "REAL", &Documento::valorIVA, from::number("ValorIVA")},
        {"total", "REAL", &Documento::total, from::number("Total")},
    },
    {.indexes = {"codCliente, data, tipo, total", "data, tipo, valorBase"}},
};

// The upgrade adds `cor` and `tamanho` in one step, so if the first is there already the second is
// not tried. Old rows hold null in both, and in `unidade`.
const Table<DocumentoLinha> documentosLinha{
    "DocumentosLinha",
    {
        {"codigo", "VARCHAR(25)", &DocumentoLinha::codigo, from::text("Codigo"), Key},
        {"codCab", "VARCHAR(25)", &DocumentoLinha::codCab, from::text("CodCab"), Verbatim},
        {"artigo", "VARCHAR(25)", &DocumentoLinha::artigo, from::text("Artigo")},
        {"cor", "VARCHAR(20)", &DocumentoLinha::cor, from::text("Cor")},
        {"tamanho", "VARCHAR(20)", &DocumentoLinha::tamanho, from::text("Tam")},
        {"nomeArtigo", "VARCHAR(60)", &DocumentoLinha::nomeArtigo, from::text("NomeArt")},
        {"unidade", "VARCHAR(10)", &DocumentoLinha::unidade, from::text("Unidade")},
        {"ordem", "Integer", &DocumentoLinha::ordem, from::number("Ordem")},
        {"desc1", "REAL", &DocumentoLinha::desc1, from::number("Desc1")},
        {"desc2", "REAL", &DocumentoLinha::desc2, from::number("Desc2")},
        {"quantidade", "REAL", &DocumentoLinha::quantidade, from::number("Quantidade")},
        {"preco", "REAL", &DocumentoLinha::preco, from::number("Preco")},
        {"valor", "REAL", &DocumentoLinha::valor, from::number("Valor")},
    },
    {.indexes = {"codCab"}},
};

// `situacao` is not read from the row: an imported entry starts as `ContaCorrente::open`. The
// index begins with the client, so it serves a search for one client's entries with or without
// their state.
const Table<ContaCorrente> contasCorrentes{
    "ContasCorrentes",
    {
        {"id", "VARCHAR(25)", &ContaCorrente::id, from::text("ID"), Key},
        {"datamov", "VARCHAR(10)", &ContaCorrente::dataMov, from::plainDate("DataMov")},
        {"dataven", "VARCHAR(10)", &ContaCorrente::dataVen, from::plainDate("DataVen")},
        {"descricaomov", "VARCHAR(25)", &ContaCorrente::descricaoMov, from::text("Descricao")},
        {"codigomov", "VARCHAR(20)", &ContaCorrente::codigoMov, from::text("CodMov")},
        {"debito", "REAL", &ContaCorrente::debito, from::number("Debito")},
        {"credito", "REAL", &ContaCorrente::credito, from::number("Credito")},
        {"pendente", "REAL", &ContaCorrente::pendente, from::number("Pendente")},
        {"codCliente", "VARCHAR(20)", &ContaCorrente::cliente, from::text("Cliente")},
        {"nomecli", "VARCHAR(50)", &ContaCorrente::nomeCliente, from::text("NomeCli")},
        {"documento", "INTEGER", &ContaCorrente::documento, from::number("Documento")},
        {"situacao", "INTEGER", &ContaCorrente::situacao, from::constant(ContaCorrente::open)},
    },
    {.indexes = {"codCliente, situacao"}, .duplicates = Duplicates::Refuse},
};

// The row brings no key of its own, so a counter makes one, and it tells nothing about the
// product. `numDocumento` passes through a REAL column although the record holds it as text, so
// only a number fits in it.
const Table<ProdutoVendido> produtosVendidos{
    "ProdutosVendidos",
    {
        {"codigo", "VARCHAR(25)", &ProdutoVendido::codigo, from::counter([] { return 1; }), Key},
        {"codCliente", "VARCHAR(20)", &ProdutoVendido::cliente, from::text("no")},
        {"referencia", "VARCHAR(25)", &ProdutoVendido::artigo, from::text("ref")},
        {"designacao", "VARCHAR(60)", &ProdutoVendido::designacao, from::text("Designacao")},
        {"documento", "VARCHAR(20)", &ProdutoVendido::documento, from::text("Documento")},
        {"numDocumento", "REAL", &ProdutoVendido::numDocumento, from::number("NumDocumento")},
        {"data", "VARCHAR(10)", &ProdutoVendido::data, from::plainDate("Data")},
        {"quantidade", "REAL", &ProdutoVendido::quantidade, from::number("Quantidade")},
        {"preco", "REAL", &ProdutoVendido::preco, from::number("Preco")},
        {"valor", "REAL", &ProdutoVendido::valor, from::number("Valor")},
    },
    {.duplicates = Duplicates::Refuse},
};

} // namespace dao::tables
