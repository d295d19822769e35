#pragma once

#include "dao/records/Artigo.h"
#include "dao/records/Assunto.h"
#include "dao/records/Catalogo.h"
#include "dao/records/Cliente.h"
#include "dao/records/ContaCorrente.h"
#include "dao/records/Cor.h"
#include "dao/records/Documento.h"
#include "dao/records/DocumentoLinha.h"
#include "dao/records/Encomenda.h"
#include "dao/records/EncomendaLinha.h"
#include "dao/records/Familia.h"
#include "dao/records/Lookup.h"
#include "dao/records/Marcacao.h"
#include "dao/records/Morada.h"
#include "dao/records/ProdutoVendido.h"
#include "dao/records/Tamanho.h"
#include "dao/records/Visita.h"
#include "dao/sql/Table.h"

/// Every table's columns, written down once: the name and the declared type, the record's field, where a bulk
/// load takes the value from, and the traits. The back office reads the same file, so the names, the types
/// and the order of the columns are not ours to change.
namespace dao::tables {

extern const Table<Cliente> clientes;
extern const Table<Morada> moradas;

extern const Table<Zona> zonas;
extern const Table<Pais> paises;
extern const Table<Tipo> tipos;
extern const Table<Centro> centros;
extern const Table<CondPag> condPag;
extern const Table<CondEntre> condEntrega;
extern const TableSchema taxasIVA;
extern const TableSchema empresa;

extern const Table<Artigo> artigos;
extern const Table<Familia> familias;
extern const Table<Catalogo> catalogos;
extern const Table<Cor> cores;
extern const Table<Tamanho> tamanhos;

extern const Table<Encomenda> encomendas;
extern const Table<EncomendaLinha> encomendaLinhas;

extern const Table<Documento> documentos;
extern const Table<DocumentoLinha> documentosLinha;
extern const Table<ContaCorrente> contasCorrentes;
extern const Table<ProdutoVendido> produtosVendidos;

extern const Table<Visita> visitas;
extern const Table<Marcacao> marcacoes;
extern const Table<Assunto> assuntos;

} // namespace dao::tables
