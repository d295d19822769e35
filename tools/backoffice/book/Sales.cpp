/*
 * Makes the documents, their lines, the open items and the waiting orders of a book. A Ledger
 * reads the clients and articles already in the book, then works out a document or line from its
 * number, so the two document tables are given a function instead of rows. Ledger::line serves the
 * document totals, the line table and the orders alike, which keeps them in agreement. Open items
 * are read back from the document table, so that table has to be set first.
 */
#include "backoffice/Rows.h"
#include "backoffice/book/Chapters.h"
#include "backoffice/book/Dice.h"
#include "formats/Amounts.h"
#include "platform/Device.h"

#include <array>
#include <cmath>

namespace backoffice {
namespace {

using formats::roundToCents;
using formats::Table;

constexpr int years = 6;
constexpr double yearlyGrowth = 1.08;
/// Shops stock up in early spring and early autumn, and close in August.
constexpr double monthWeights[] = {0.7, 1.1, 1.5, 1.2, 0.9, 0.7, 0.6, 0.35, 1.5, 1.6, 1.2, 0.8};
constexpr int daysSinceDormant = 420;
constexpr int firstDocumentNumber = 20'001;
constexpr int firstOrder = 301;
constexpr int orderSeries = 6000;

/// Documents have 3, 7, 5, 2 and 8 lines in turn, so a line's number tells its document. These are the lines
/// before each document of a turn, and after the last.
constexpr std::array lineOffsets = {0, 3, 10, 15, 17, 25};
constexpr int documentsPerTurn = lineOffsets.size() - 1;
constexpr int linesPerTurn = lineOffsets.back();

// Documents and lines count from 0. Document 7 is the third of the second turn, so it starts at 7
// / 5 * 25 + 10 = 35. Given a number of documents, the result is also how many lines they have
// together.
qsizetype firstLineOf(qsizetype document)
{
    return document / documentsPerTurn * linesPerTurn + lineOffsets[document % documentsPerTurn];
}

qsizetype documentOf(qsizetype line)
{
    const auto next = std::ranges::upper_bound(lineOffsets, line % linesPerTurn);
    return line / linesPerTurn * documentsPerTurn + (next - lineOffsets.begin() - 1);
}

struct Kind
{
    QString code;
    QString name;
    int sign = 1;
};

const Kind invoice{"FT", "Invoice"}, cashSale{"FS", "Cash sale"}, creditNote{"NC", "Credit note", -1};

struct Buyer
{
    QString code;
    QString name;
    int priceTable;
    int daysToPay;
    bool exempt;
    bool dormant;
};

struct Product
{
    QString code;
    QString name;
    QList<double> prices;
    double vatRate;
    QStringList colours;
    QStringList sizes;
};

struct Sale
{
    QDate date;
    // Has to refer to one of the constants above, not to a copy: documentCells recognises an
    // invoice by its address, and gives days to pay to invoices alone.
    const Kind &kind;
    qsizetype buyer;
};

struct Line
{
    // Refers into the ledger's products, so a Line must not outlive its Ledger.
    const Product &product;
    QString colour;
    QString size;
    double quantity;
    double price;
    double discount;

    double value() const { return roundToCents(quantity * price * (1 - discount / 100)); }
};

QHash<QString, QStringList> namesByTable(const Table &table, const QString &nameColumn)
{
    QHash<QString, QStringList> names;
    for (const auto row : table)
        names[row["CodTabela"].toString()] << row[nameColumn].toString();
    return names;
}

/// Works out any document or line from its number alone.
class Ledger
{
public:
    Ledger(const Book &book, int documents) : m_documents(documents)
    {
        readBuyers(book);
        readProducts(book);
        weighDays();
    }

    Sale sale(qsizetype document) const;
    Line line(const Sale &sale, qsizetype number) const;
    QVariantList documentCells(qsizetype document) const;
    QVariantList lineCells(qsizetype number) const;

private:
    void readBuyers(const Book &book);
    void readProducts(const Book &book);
    void weighDays();

    int m_documents;
    QDate m_today = platform::today();
    // Worked out from m_today, so it has to be declared after it. The current year counts as one
    // of the six: a day in 2025 gives 1 January 2020.
    QDate m_firstDay{m_today.year() - years + 1, 1, 1};
    QList<double> m_tradeUntil; ///< For each day, the weight of all days up to it.
    QList<Buyer> m_buyers;
    QList<Product> m_products;
};

void Ledger::readBuyers(const Book &book)
{
    for (const auto row : book.clientes) {
        m_buyers << Buyer{.code = row["Codigo"].toString(),
                          .name = row["Nome"].toString(),
                          .priceTable = row["TabPreco"].toInt(),
                          .daysToPay = row["CondPag"].toString().chopped(1).toInt(),
                          .exempt = row["TabIVA"].toInt() == ExemptVat,
                          .dormant = row["Situacao"].toInt() != ActiveClient};
    }
}

void Ledger::readProducts(const Book &book)
{
    constexpr int priceTablesInUse = 3;
    const auto colours = namesByTable(book.cores, "Cor");
    const auto sizes = namesByTable(book.tamanhos, "Tamanho");
    QHash<int, double> rates;
    for (const auto row : book.taxasIVA)
        rates[row["codigo"].toInt()] = row["taxa"].toDouble();

    const qsizetype firstPrice = book.artigos.columnIndex("Preco1");
    for (const auto row : book.artigos) {
        // An unknown VAT code gives a rate of 0. A missing colour or size table gives a list of
        // one entry, because line() cannot draw from an empty list.
        Product product{.code = row["Codigo"].toString(),
                        .name = row["Descricao"].toString(),
                        .vatRate = rates[row["TabIVA"].toInt()],
                        .colours = colours.value(row["Cor"].toString(), {"-"}),
                        .sizes = sizes.value(row["Tam"].toString(), {""})};
        for (int table = 0; table < priceTablesInUse; ++table)
            product.prices << row.at(firstPrice + table).toDouble();
        m_products << product;
    }
}

// Weekends add nothing and repeat the total of the day before, so the search in sale() passes over
// them. Today counts even on a weekend, so that the last document carries today's date. A weekday
// in the sixth year weighs 1.08^5, about 1.47 times one of the same month in the first.
void Ledger::weighDays()
{
    double total = 0;
    for (QDate day = m_firstDay; day <= m_today; day = day.addDays(1)) {
        if (day.dayOfWeek() < Qt::Saturday || day == m_today)
            total += monthWeights[day.month() - 1] * std::pow(yearlyGrowth, day.year() - m_firstDay.year());
        m_tradeUntil << total;
    }
}

Sale Ledger::sale(qsizetype document) const
{
    // Adding 1 keeps the share above 0, past any leading days without weight. The division comes
    // first because it gives exactly 1 for the last document; multiplying first could round past
    // the last total, and the search would find no day.
    const double trade = m_tradeUntil.last() * (double(document + 1) / m_documents);
    const QDate date =
        m_firstDay.addDays(std::ranges::lower_bound(m_tradeUntil, trade) - m_tradeUntil.begin());

    Dice dice(document);
    const Kind &kind = dice.oneIn(16) ? creditNote : dice.oneIn(12) ? cashSale : invoice;
    // The first clients buy the most, and the last one has not bought yet.
    auto buyer = qsizetype(std::pow(dice.fraction(), 1.6) * double(m_buyers.size() - 1));
    // A recent sale moves up the list to an active client. The loop relies on the first client
    // being active, as nothing else stops it there.
    while (m_buyers[buyer].dormant && date.daysTo(m_today) < daysSinceDormant)
        --buyer;
    return {date, kind, buyer};
}

Line Ledger::line(const Sale &sale, qsizetype number) const
{
    // Lines come in pairs: two sizes of one article and colour.
    Dice pair(~quint64(number / 2));
    const Product &product = pair.pick(m_products);
    const QString &colour = pair.pick(product.colours);
    const double discount = pair.oneIn(6) ? 10 : 0;
    // Both lines of a pair draw the same start, and the odd one takes the next size, wrapping
    // round. With 5 sizes and a draw of 4, they get the last and the first.
    const QString &size = product.sizes[(pair.between(0, 9) + number % 2) % product.sizes.size()];

    const double price = product.prices[m_buyers[sale.buyer].priceTable - 1];
    // Gives 1 or 2 pieces on credit notes, 3 to 6 at prices above 40, and 7 to 18 otherwise.
    const int most = sale.kind.sign < 0 ? 2 : price > 40 ? 6 : 18;
    const double quantity = sale.kind.sign * Dice(quint64(number) << 24).between(most / 3 + 1, most);
    return {product, colour, size, quantity, price, discount};
}

const QStringList documentColumns = {"Codigo", "Tipo",    "Cliente",   "NomeDoc",  "NumDoc", "NomeCliente",
                                     "Data",   "DataVen", "ValorBase", "ValorIVA", "Total"};

QVariantList Ledger::documentCells(qsizetype document) const
{
    const Sale sold = sale(document);
    const Buyer &buyer = m_buyers[sold.buyer];
    double base = 0, vat = 0;
    for (qsizetype number = firstLineOf(document); number < firstLineOf(document + 1); ++number) {
        const Line item = line(sold, number);
        // Already rounded, as in the line table, so the base is the sum of the values shown there.
        // VAT is rounded just once, after the loop.
        const double value = item.value();
        base += value;
        vat += buyer.exempt ? 0 : value * item.product.vatRate / 100;
    }
    base = roundToCents(base);
    vat = roundToCents(vat);
    const QDate due = sold.date.addDays(&sold.kind == &invoice ? buyer.daysToPay : 0);
    // clang-format off
    return {document + 1, sold.kind.code, buyer.code, sold.kind.name, firstDocumentNumber + document, buyer.name,
            serverTime(sold.date), serverTime(due), base, vat, roundToCents(base + vat)};
    // clang-format on
}

const QStringList lineColumns = {"Codigo", "CodCab", "Artigo", "NomeArt", "Quantidade", "Preco", "Unidade",
                                 "Ordem",  "Valor",  "Desc1",  "Desc2",   "Cor",        "Tam"};

QVariantList Ledger::lineCells(qsizetype number) const
{
    static const QString unit = "Un";
    const qsizetype document = documentOf(number);
    const Line item = line(sale(document), number);
    // clang-format off
    return {number + 1, document + 1, item.product.code, item.product.name, item.quantity, item.price, unit,
            number - firstLineOf(document) + 1, item.value(), item.discount, 0.0, item.colour, item.size};
    // clang-format on
}

/// Most of the latest invoices and credit notes are open; a few are half paid.
void writeOpenItems(Book &book, int count)
{
    QList<QVariantList> items;
    // Walks back from the newest document and prepends, so the items end up oldest first. There
    // are fewer than count if the documents run out.
    for (qsizetype index = book.documentos.size() - 1; index >= 0 && items.size() < count; --index) {
        const Table page = book.documentos.page(index, 1);
        const auto document = page[0];
        Dice dice(quint64(index) << 32);
        if (document["Tipo"] == cashSale.code || dice.oneIn(4))
            continue;
        const double total = document["Total"].toDouble();
        // An invoice of 200.00 has Debito 200 and Pendente 200, or 100 when half paid. A credit
        // note of -80.00 has Credito 80 and Pendente -80.
        items.prepend({document["Codigo"], document["Data"], document["DataVen"],
                       document["NomeDoc"].toString() + ' ' + document["NumDoc"].toString(), document["Tipo"],
                       std::max(total, 0.0), std::max(-total, 0.0),
                       total > 0 && dice.oneIn(5) ? roundToCents(total / 2) : total, document["Cliente"],
                       document["NomeCliente"], document["NumDoc"]});
    }
    book.pendentes = tableOf({"ID", "DataMov", "DataVen", "Descricao", "CodMov", "Debito", "Credito",
                              "Pendente", "Cliente", "NomeCli", "Documento"},
                             items);
}

void writeOrders(Book &book, const Ledger &ledger, int count)
{
    book.encomendas =
        Table({"Enc", "IDOlvamo", "Data", "DataEntrega", "Cliente", "Centro", "CondPag", "CondEntrega",
               "DescFactura", "SerieNum", "NumMorada", "ObsFactura", "Quant", "Repeticao", "Pos", "IVA"});
    book.encomendasLinhas =
        Table({"Enc", "Artigo", "Cor", "Tam", "Un", "Quant", "Desconto", "Preco", "Valor", "Obs"});
    constexpr int oldestInDays = 700;
    for (int index = 0; index < count; ++index) {
        const int order = firstOrder + index;
        // The minus applies before %, so the offset is 0 or negative. The last order is from
        // yesterday, and one 705 places from the end wraps round to 5 days ago.
        const Sale sale{platform::today().addDays(-(count - index) % oldestInDays), invoice,
                        index % book.clientes.size()};
        double quantity = 0;
        for (qsizetype number = firstLineOf(index); number < firstLineOf(index + 1); ++number) {
            const Line item = ledger.line(sale, number);
            quantity += item.quantity;
            // The value is worked out here because item.value() would take off a discount, and
            // this row states a discount of 0.
            append(book.encomendasLinhas,
                   {order, item.product.code, item.colour, item.size, "Un", item.quantity, 0.0, item.price,
                    roundToCents(item.quantity * item.price)});
        }
        const auto client = book.clientes[sale.buyer];
        // Reading terms[0] below needs a match, so a client's CondPag has to exist in
        // book.condPag.
        const Table terms = where(book.condPag, "Cod", client["CondPag"].toString());
        append(book.encomendas,
               {order, 0, serverTime(sale.date, {10, 45, 12, 500}), serverTime(sale.date.addDays(21)),
                client["Codigo"], client["Centro"], client["CondPag"], client["CondEntrega"],
                terms[0]["DescFac"], orderSeries + order, 1, "Taken by telephone.", quantity, index % 3 == 2,
                index % 2, 23.0});
    }
}

} // namespace

void writeSales(Book &book, const BookSize &size)
{
    const Ledger ledger(book, size.documents);
    // std::bind_front stores its own copy of the ledger, so rows can still be worked out after
    // this function has returned, with the same idea of today.
    book.documentos = {documentColumns, size.documents, std::bind_front(&Ledger::documentCells, ledger)};
    book.documentosLinha = {lineColumns, firstLineOf(size.documents),
                            std::bind_front(&Ledger::lineCells, ledger)};
    writeOpenItems(book, size.openItems);
    writeOrders(book, ledger, size.orders);
}

} // namespace backoffice
