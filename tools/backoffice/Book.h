#pragma once

#include "formats/Table.h"

#include <functional>

namespace backoffice {

/// The number of rows in a full page of a paged download.
inline constexpr qsizetype pageSize = 500;

/// A table whose rows are made when they are asked for, so that half a million of them take no memory.
class LongTable
{
public:
    LongTable(const formats::Table &table = {});
    LongTable(QStringList columns, qsizetype size, std::function<QVariantList(qsizetype)> cellsOfRow);

    qsizetype size() const { return m_size; }
    /// Fewer rows, or none, where the table ends.
    formats::Table page(qsizetype first, qsizetype count = pageSize) const;

private:
    QStringList m_columns;
    qsizetype m_size;
    std::function<QVariantList(qsizetype)> m_cellsOfRow;
};

// clang-format off
enum class Garment { Shirt, TShirt, Polo, Sweater, Cardigan, Hoodie, Blazer, Coat, Trousers, Jeans, Shorts,
                     Dress, Sundress, Skirt, Scarf, Cap, Beanie, Socks, Bag };
// clang-format on
enum class Fabric { Plain, Stripes, Pinstripes, Checks, Dots, Flowers, Twill, Knit };

/// What the pictures of an article show.
struct Design
{
    Garment garment;
    Fabric fabric = Fabric::Plain;
};

enum ClientStatus { ActiveClient = 0, InactiveClient = 2, ClosedClient = 3 };
enum VatTable { ExemptVat = 1, NormalVat = 2, ReducedVat = 3, IntermediateVat = 4 };
enum VatRegime { ClientsVat = 0, ArticlesVat = 1 };

/// Everything the company knows, in the columns and cell types in which the back office sends it.
struct Book
{
    formats::Table clientes;
    formats::Table moradas;
    formats::Table zonas;
    formats::Table paises;
    formats::Table tipos;
    formats::Table centros;
    formats::Table condPag;
    formats::Table condEntrega;

    formats::Table artigos;
    formats::Table familias;
    formats::Table catalogos;
    formats::Table cores;
    formats::Table tamanhos;
    formats::Table taxasIVA;
    QHash<QString, Design> designs; ///< By article code. An article without one has no pictures.

    LongTable documentos;
    LongTable documentosLinha;
    formats::Table pendentes;

    formats::Table marcacoes;
    formats::Table assuntos;

    /// The orders that wait for the device, and their lines; the column `Enc` joins them.
    formats::Table encomendas;
    formats::Table encomendasLinhas;
};

/// How many rows a book has. Past the hand-written ones, clients and articles are numbered variations.
struct BookSize
{
    int clients;
    int articles;
    int documents; ///< With five lines each on average.
    int openItems;
    int appointments;
    int orders;
};

/// A Portuguese clothing wholesaler with six years of sales up to `platform::today()`. The same size on the
/// same day gives the same book.
Book makeBook(const BookSize &size);

/// 32 clients, 44 articles, 720 documents, 48 open items, 12 appointments and 3 waiting orders.
Book demonstrationBook();

/// 5,000 clients, 20,000 articles, 100,000 documents with 500,000 lines, 10,000 open items and 2,000 orders.
Book largeBook();

/// The stock of an article: `Cor`, `Tamanho`, `Quant`. No rows for an unknown article.
formats::Table stockBySize(const Book &book, const QString &artigo);

/// The lots that make up the stock of one colour, each row carrying the colour's totals too.
formats::Table stockByLot(const Book &book, const QString &artigo, const QString &cor);

/// Records that every book holds, for tests to rely on.
namespace sample {
inline const QString client = "1001";         ///< Price table 1, the articles' VAT, 5% off, three addresses.
inline const QString exportClient = "1007";   ///< In Spain: VAT table 1 (0%) on everything.
inline const QString inactiveClient = "1012"; ///< Listed, but marked; no invoice for over a year.
inline const QString closedClient = "1024";   ///< Never listed.
inline const QString shirt = "CAM 01";        ///< 9.99 at 23%; Blue, Pink, Sage and White; S to XXL.
inline const QString styleBook = "LIV 01";    ///< 12.50 at 6%; no colours, sizes or pictures.
inline const QString scarf = "LEN 01";        ///< Colours, but no sizes.
inline const QString jeans = "CAL 04";        ///< Sizes, but no colours.
inline const QString withdrawnArticle = "CAM 06";
} // namespace sample

} // namespace backoffice
