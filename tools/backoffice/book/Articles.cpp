/*
 * Fills the article table of the book and the lookup tables that its cells point to: families,
 * catalogues, VAT rates, colours and sizes. The data stands in constants at the top.
 * `writeArticles` writes the lookups, names the columns and calls `writeArticle` for every index,
 * which goes through the styles again as often as the book's size asks. The parts are tied
 * together by codes alone, so a style's family, colours and sizes have to match what the lookup
 * tables hold.
 */
#include "backoffice/Rows.h"
#include "backoffice/book/Chapters.h"
#include "formats/Amounts.h"
#include "platform/Device.h"

#include <QMap>

namespace backoffice {
namespace {

using enum Garment;
using enum Fabric;

// The values serve both as `Id` in `catalogos` and as the `Catalogo` cell of an article, so
// changing one changes both tables.
enum Catalogue { Summer = 1, Winter, Essentials };
// Bits that combine: `Novelty | Promotion` is 3 and sets both flags of the article. A further mark
// has to take a free bit, such as 8.
enum Mark { Novelty = 1, Promotion = 2, Withdrawn = 4 };

// Red, green and blue in one number, 0xRRGGBB. Each name used in `colourTables` needs an entry,
// since a missing one reads as 0 and would come out black.
const QHash<QString, int> dyes = {
    {"White", 0xf7f5f0},   {"Ecru", 0xeadfc8},   {"Sand", 0xd5bd96},       {"Camel", 0xbd8c56},
    {"Mustard", 0xdfa835}, {"Coral", 0xee7a63},  {"Terracotta", 0xc4623f}, {"Red", 0xc93a3c},
    {"Wine", 0x7f2a40},    {"Pink", 0xeeb4bb},   {"Lilac", 0xb3a0d4},      {"Blue", 0x7fabdc},
    {"Cobalt", 0x3562b8},  {"Navy", 0x27385e},   {"Teal", 0x23808a},       {"Sage", 0x9db89a},
    {"Olive", 0x737a48},   {"Forest", 0x2f5f4a}, {"Grey", 0xa4a8ae},       {"Charcoal", 0x484c55},
};

/// An article's main picture shows the first colour of its table.
const QMap<QString, QStringList> colourTables = {
    {"POP", {"Blue", "White", "Pink", "Sage"}},
    {"LIN", {"White", "Sand", "Blue"}},
    {"FLA", {"Red", "Forest", "Navy"}},
    {"PAS", {"Pink", "Lilac", "Sage", "Ecru"}},
    {"SUN", {"Coral", "Mustard", "Teal", "White", "Navy", "Sage"}},
    {"SEA", {"Navy", "Red", "Forest"}},
    {"GAR", {"Sage", "Terracotta", "Cobalt"}},
    {"LAG", {"Teal", "Wine", "Ecru", "Navy"}},
    {"HAR", {"Mustard", "Forest", "Terracotta", "Grey"}},
    {"WOO", {"Ecru", "Camel", "Wine", "Charcoal"}},
    {"EAR", {"Sand", "Olive", "Navy", "Terracotta"}},
    {"TAI", {"Charcoal", "Navy", "Camel"}},
    {"CAM", {"Camel", "Charcoal", "Forest"}},
    {"WIN", {"Wine", "Forest", "Navy"}},
    {"CLA", {"Terracotta", "Olive", "Cobalt", "Ecru"}},
    {"COB", {"Cobalt", "Coral", "White"}},
    {"FOR", {"Forest", "Grey", "Lilac"}},
};

// The order within a list is the order of the sizes: it becomes `Ordem`, counted from 1. A name
// must not repeat within its list, or both rows would get the number of the first.
const QMap<QString, QStringList> sizeTables = {
    {"M", {"S", "M", "L", "XL", "XXL"}},
    {"W", {"XS", "S", "M", "L", "XL"}},
    {"N", {"36", "38", "40", "42", "44", "46", "48"}},
    {"F", {"35-38", "39-42", "43-46"}},
    {"U", {"Único"}},
};

// One entry of the list below, filled by position. The last three fields have defaults, but a
// style that sets a later one has to write those before it, as `LIV 01` writes 0 for `marks` to
// reach `vat`.
struct Style
{
    // Has to be unique, since it becomes the article's `Codigo` and the key of its design.
    QString code;
    QString name;
    // A `Codigo` of `familias`; the styles use the four-digit ones, which have a parent.
    QString family;
    Catalogue catalogue;
    // Becomes `Preco1`; the other nine prices are worked out from it.
    double price;
    // A key of `colourTables`, written to the `Cor` cell that `picturesOf` follows to the rows of
    // `cores`.
    QString colours;
    QString sizes;
    // Without one the article gets no entry in `book.designs`, and `picturesOf` answers no row for
    // it.
    std::optional<Design> design;
    QString notes;
    // Codes of other styles, separated by commas and copied as they stand, so a further edition
    // still names the first editions.
    QString related = "";
    int marks = 0;
    VatTable vat = NormalVat;
};

// clang-format off
const QList<Style> styles = {
    {"CAM 01", "Everyday Poplin Shirt", "0101", Essentials, 9.99, "POP", "M", {{Shirt}},
     "100% cotton poplin. Regular fit, easy to iron.", "CAL 01,CAS 01,MAL 01"},
    {"CAM 02", "Banker Stripe Shirt", "0101", Essentials, 17.50, "COB", "M", {{Shirt, Pinstripes}},
     "Two-ply cotton, woven in Guimarães.", "CAS 01,CAL 02"},
    {"CAM 03", "Brushed Flannel Shirt", "0101", Winter, 19.90, "FLA", "M", {{Shirt, Checks}},
     "Heavy cotton flannel, brushed on both sides.", "CAL 04,GOR 01", Novelty},
    {"CAM 04", "Washed Linen Shirt", "0101", Summer, 22.00, "LIN", "M", {{Shirt}},
     "European linen, garment washed.", "CAL 05,BON 01"},
    {"CAM 05", "Meadow Print Blouse", "0101", Summer, 18.75, "GAR", "W", {{Shirt, Flowers}},
     "Soft viscose with a small floral print.", "SAI 01,CAL 03", Novelty},
    {"CAM 06", "Dress Shirt, Old Fit", "0101", Essentials, 14.00, "POP", "M", {{Shirt}},
     "Replaced by CAM 01.", "CAM 01", Withdrawn},
    {"TSH 01", "Organic Crew T-Shirt", "0102", Essentials, 5.90, "SUN", "M", {{TShirt}},
     "Organic cotton jersey, 180 g/m².", "CAL 04,CAL 05,SWE 01"},
    {"TSH 02", "Sailor Stripe T-Shirt", "0102", Summer, 8.40, "SEA", "M", {{TShirt, Stripes}},
     "Yarn-dyed stripes that keep their colour.", "CAL 05,BON 01,SAC 01"},
    {"TSH 03", "Confetti T-Shirt", "0102", Summer, 7.20, "PAS", "W", {{TShirt, Dots}},
     "Light slub jersey. Relaxed fit.", "SAI 02", Promotion},
    {"POL 01", "Classic Piqué Polo", "0102", Essentials, 12.90, "LAG", "M", {{Polo}},
     "Cotton piqué with a tipped collar.", "CAL 01,CAL 05"},
    {"POL 02", "Regatta Polo", "0102", Summer, 14.50, "COB", "M", {{Polo, Stripes}},
     "Mercerised cotton with a silky finish.", "CAL 05,BON 01", Novelty},
    {"POL 03", "Garment-Dyed Polo", "0102", Summer, 11.25, "CLA", "M", {{Polo}},
     "Dyed after sewing, so no two are alike.", "CAL 01", Promotion},
    {"MAL 01", "Merino Crew Jumper", "0103", Winter, 26.00, "HAR", "M", {{Sweater}},
     "Extra-fine merino wool. Machine washable.", "CAM 01,CAL 02,LEN 01"},
    {"MAL 02", "Fisherman Cable Jumper", "0103", Winter, 34.50, "WOO", "M", {{Sweater, Knit}},
     "Chunky wool from the Serra da Estrela.", "GOR 01,LEN 02,CAL 04", Novelty},
    {"MAL 03", "Breton Jumper", "0103", Essentials, 24.00, "FLA", "W", {{Sweater, Stripes}},
     "Compact cotton knit for all seasons.", "CAL 04,SAI 01"},
    {"MAL 04", "Lambswool Cardigan", "0103", Winter, 29.90, "FOR", "M", {{Cardigan}},
     "Five buttons and two patch pockets.", "CAM 01,CAL 01"},
    {"MAL 05", "Cloud Knit Cardigan", "0103", Winter, 31.00, "PAS", "W", {{Cardigan, Knit}},
     "An airy alpaca blend.", "VES 01,SAI 03", Novelty | Promotion},
    {"SWE 01", "Loopback Hoodie", "0103", Essentials, 18.90, "CLA", "M", {{Hoodie}},
     "Heavy loopback cotton with a lined hood.", "TSH 01,CAL 04,BON 01"},
    {"SWE 02", "Weekend Hoodie", "0103", Winter, 16.40, "GAR", "W", {{Hoodie}},
     "Brushed inside. Oversized fit.", "MEI 01", Promotion},
    {"CAL 01", "Slim Chinos", "0201", Essentials, 19.50, "EAR", "N", {{Trousers, Twill}},
     "Stretch cotton twill.", "CAM 01,POL 01,CIN 01"},
    {"CAL 02", "Tailored Wool Trousers", "0201", Winter, 32.00, "TAI", "N", {{Trousers, Pinstripes}},
     "Half lined, with unfinished hems.", "CAS 02,CAM 02,CIN 01"},
    {"CAL 03", "Linen Trousers", "0201", Summer, 23.80, "GAR", "N", {{Trousers}},
     "Cool, loose and high waisted.", "CAM 04,CAM 05"},
    {"CAL 04", "Selvedge Jeans", "0201", Essentials, 27.50, "", "N", {{Jeans, Twill}},
     "13 oz indigo denim. Straight leg.", "CAM 03,TSH 01,CIN 01"},
    {"CAL 05", "Bermuda Shorts", "0201", Summer, 13.60, "SUN", "N", {{Shorts, Twill}},
     "Knee length, with turn-ups.", "POL 02,TSH 02", Promotion},
    {"SAI 01", "Pleated Midi Skirt", "0202", Essentials, 21.00, "LAG", "W", {{Skirt}},
     "Permanent pleats and an elastic waist.", "CAM 05,MAL 03"},
    {"SAI 02", "Polka Dot Skirt", "0202", Summer, 17.90, "FLA", "W", {{Skirt, Dots}},
     "Flowing crêpe, fully lined.", "TSH 03,SAC 01", Promotion},
    {"SAI 03", "Highland Check Skirt", "0202", Winter, 24.60, "FOR", "W", {{Skirt, Checks}},
     "Warm wool blend.", "MAL 05,CAS 03"},
    {"VES 01", "Garden Tea Dress", "0301", Summer, 28.50, "COB", "W", {{Dress, Flowers}},
     "Printed viscose with a tie belt.", "MAL 05,SAC 02", Novelty},
    {"VES 02", "Evening Wrap Dress", "0301", Winter, 36.00, "WIN", "W", {{Dress}},
     "Heavy satin-backed crêpe.", "CAS 03,LEN 01"},
    {"VES 03", "Algarve Sundress", "0301", Summer, 22.40, "HAR", "W", {{Sundress, Dots}},
     "Cotton voile with adjustable straps.", "SAC 01,BON 01", Novelty},
    {"VES 04", "Picnic Sundress", "0301", Summer, 19.80, "POP", "W", {{Sundress, Checks}},
     "Crisp cotton with a tiered skirt.", "SAC 02", Promotion},
    {"CAS 01", "Unlined Blazer", "0401", Essentials, 54.00, "SEA", "M", {{Blazer, Twill}},
     "Soft shoulders. Travels without creasing.", "CAM 01,CAM 02,CAL 01"},
    {"CAS 02", "Country Check Blazer", "0401", Winter, 68.00, "EAR", "M", {{Blazer, Checks}},
     "Pure wool, woven in Covilhã.", "CAL 02,MAL 01", Novelty},
    {"CAS 03", "Belted Wool Coat", "0402", Winter, 89.00, "CAM", "W", {{Coat}},
     "Double breasted, in wool and cashmere.", "LEN 01,VES 02,GOR 01", Novelty},
    {"CAS 04", "Atlantic Trench Coat", "0402", Essentials, 74.50, "TAI", "M", {{Coat, Twill}},
     "Water-repellent cotton gabardine.", "LEN 02,CAL 02"},
    {"LEN 01", "Tartan Wool Scarf", "0501", Winter, 11.80, "WIN", "", {{Scarf, Checks}},
     "180 × 35 cm, with twisted fringes.", "CAS 03,GOR 01"},
    {"LEN 02", "College Scarf", "0501", Winter, 9.50, "HAR", "", {{Scarf, Stripes}},
     "Double-faced lambswool.", "GOR 01,MAL 02", Promotion},
    {"BON 01", "Six-Panel Cap", "0502", Summer, 6.30, "LAG", "", {{Cap, Twill}},
     "One size, with a brass buckle.", "TSH 01,POL 02"},
    {"GOR 01", "Bobble Hat", "0502", Winter, 7.10, "CLA", "U", {{Beanie, Knit}},
     "One size. Fleece lined.", "LEN 02,MAL 02", Novelty},
    {"MEI 01", "Striped Socks", "0503", Essentials, 2.45, "SUN", "F", {{Socks, Stripes}},
     "Combed cotton with hand-linked toes.", "CAL 01"},
    {"SAC 01", "Canvas Beach Tote", "0504", Summer, 8.90, "COB", "", {{Bag, Stripes}},
     "Heavy canvas with leather handles.", "VES 03,TSH 02"},
    {"SAC 02", "Blossom Shopper", "0504", Summer, 7.60, "PAS", "", {{Bag, Flowers}},
     "Recycled cotton, with an inside pocket.", "VES 01", Novelty},
    {"CIN 01", "Leather Belt", "0504", Essentials, 10.40, "CAM", "M", {},
     "Vegetable-tanned leather.", "CAL 01,CAL 04"},
    {"LIV 01", "Style Book", "0504", Essentials, 12.50, "", "", {},
     "The whole collection on 96 pages, for the shop counter.", "", 0, ReducedVat},
};
// clang-format on

/// Each price table as a share of the first; the tenth is the recommended retail price.
constexpr double priceFactors[] = {1, 0.97, 0.95, 0.92, 0.9, 0.88, 0.85, 1.1, 1.25, 2.4};

void writeLookups(Book &book)
{
    // clang-format off
    book.familias = tableOf({"Codigo", "Pai", "Descricao"}, {
        {"01", "", "Tops"}, {"0101", "01", "Shirts"}, {"0102", "01", "T-shirts and polos"},
        {"0103", "01", "Knitwear"},
        {"02", "", "Bottoms"}, {"0201", "02", "Trousers"}, {"0202", "02", "Skirts"},
        {"03", "", "One-pieces"}, {"0301", "03", "Dresses"},
        {"04", "", "Outerwear"}, {"0401", "04", "Blazers"}, {"0402", "04", "Coats"},
        {"05", "", "Accessories"}, {"0501", "05", "Scarves"}, {"0502", "05", "Hats"}, {"0503", "05", "Socks"},
        {"0504", "05", "Bags and extras"}});
    // clang-format on
    book.catalogos =
        tableOf({"Id", "Descricao"},
                {{Summer, "Spring / Summer"}, {Winter, "Autumn / Winter"}, {Essentials, "Essentials"}});
    // Uses `VatTable` values, as the `TabIVA` cells of the articles do, so the codes agree.
    book.taxasIVA =
        tableOf({"codigo", "taxa"},
                {{ExemptVat, 0.0}, {NormalVat, 23.0}, {ReducedVat, 6.0}, {IntermediateVat, 13.0}});

    book.cores = formats::Table({"id", "CodTabela", "Cor", "R", "G", "B"});
    // QMap goes through its keys in sorted order, not in the order written above: `CAM` comes
    // first, so its Camel has the id 1. A new table shifts the ids of those sorted after it.
    for (const auto &[table, names] : colourTables.asKeyValueRange()) {
        for (const QString &name : names) {
            const int rgb = dyes[name];
            // Blue, 0x7fabdc, gives 0x7f = 127, 0xab = 171 and 0xdc = 220. The shift binds tighter
            // than the mask, and the top part needs no mask because the dyes have 24 bits.
            append(book.cores, {book.cores.size() + 1, table, name, rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff});
        }
    }
    book.tamanhos = formats::Table({"id", "CodTabela", "Tamanho", "Ordem"});
    // Sorted as well, so the three sizes of `F` come before those of `M`: L in table `M` has the
    // id 3 + 3 = 6 and the `Ordem` 3.
    for (const auto &[table, names] : sizeTables.asKeyValueRange()) {
        for (const QString &name : names)
            append(book.tamanhos, {book.tamanhos.size() + 1, table, name, names.indexOf(name) + 1});
    }
}

void writeArticle(Book &book, int index, const QString &year)
{
    const Style &style = styles[index % styles.size()];
    // The first round through the styles has no edition, and the second is edition 2. With 44
    // styles, index 44 gives 44 % 44 = 0 and 44 / 44 + 1 = 2, so the code is `CAM 01-2`.
    const QString edition = index < styles.size() ? "" : QString::number(index / styles.size() + 1);
    const QString code = edition.isEmpty() ? style.code : style.code + '-' + edition;
    const QString name = edition.isEmpty() ? style.name : style.name + ' ' + edition;
    // The year belongs to the second branch alone: with the year 30 a summer style gets `PV30`,
    // while an essential one stays `PERM`.
    const QString season =
        style.catalogue == Essentials ? "PERM" : (style.catalogue == Summer ? "PV" : "OI") + year;

    // The cells follow the columns of `writeArticles` by position: six here, ten prices and nine
    // more, 25 in all. A new column needs its cell at the same place.
    QVariantList cells = {code, name, style.family, season, style.colours, style.sizes};
    // A product such as 9.99 * 0.97 = 9.6903 has fractions of a cent, hence the rounding. For a
    // price of 26.00 the last factor gives 62.40 in `Preco10`.
    for (const double factor : priceFactors)
        cells << formats::roundToCents(style.price * factor);
    // Two marks are turned into bools, since `marks & Promotion` alone would be the number 2.
    // Withdrawn becomes the number 1 in `Situacao`.
    cells += {"M",
              "Un",
              style.notes,
              style.vat,
              style.related,
              bool(style.marks & Novelty),
              bool(style.marks & Promotion),
              style.marks & Withdrawn ? 1 : 0,
              style.catalogue};
    append(book.artigos, std::move(cells));
    // Keyed by the code with its edition, because `picturesOf` looks up the code of the article as
    // the table has it.
    if (style.design)
        book.designs.insert(code, *style.design);
}

} // namespace

void writeArticles(Book &book, const BookSize &size)
{
    writeLookups(book);
    QStringList columns = {"Codigo", "Descricao", "Familia", "Epoca", "Cor", "Tam"};
    // Follows the number of factors, so that a new factor brings its own column along with its
    // price.
    for (size_t table = 1; table <= std::size(priceFactors); ++table)
        columns << "Preco" + QString::number(table);
    columns += {"TipoArtigo", "Unidade",  "OBS",      "TabIVA",  "Relacionados",
                "Novidade",   "Promocao", "Situacao", "Catalogo"};
    book.artigos = formats::Table(columns);

    // Read once, so that all articles get the same year even when the book is written as the year
    // turns.
    const QString year = platform::today().toString("yy");
    // A size below the number of styles leaves out the last ones; 0 leaves a table with columns
    // and no rows.
    for (int index = 0; index < size.articles; ++index)
        writeArticle(book, index, year);
}

} // namespace backoffice
