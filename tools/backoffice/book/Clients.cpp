/*
 * Fills the clients and addresses of a book from a fixed list of shops. writeClients writes the
 * look-up tables, sets up the two empty tables and then calls writeClient once per index. A row
 * mixes the shop's own data, lists gone through in turn by index, and draws from a Dice seeded
 * with that index. Values match their columns by position alone, and the codes in them have to be
 * spelled as in the look-up tables. The sales step reads the price table, payment terms, VAT table
 * and status set here.
 */
#include "backoffice/Rows.h"
#include "backoffice/book/Chapters.h"
#include "backoffice/book/Dice.h"

#include <QRegularExpression>

namespace backoffice {
namespace {

constexpr int firstCode = 1001;

// Stored as numbers in the Tipo columns and used as the keys of book.tipos, so a new type needs a
// row there too.
enum ShopType { Boutique = 1, DepartmentStore, Chain, OnlineShop };

struct Town
{
    QString name;
    int postcode;
    QString zone;
    // Anything other than PT makes the client exempt from VAT and leaves its postcode without a
    // suffix.
    QString country = "PT";
};

// These have to stay above the shops, which copy them: objects like these are initialised in the
// order of their definitions in the file.
const Town porto{"Porto", 4000, "N"}, braga{"Braga", 4700, "N"}, guimaraes{"Guimarães", 4800, "N"},
    viana{"Viana do Castelo", 4900, "N"}, aveiro{"Aveiro", 3800, "C"}, coimbra{"Coimbra", 3000, "C"},
    viseu{"Viseu", 3500, "C"}, leiria{"Leiria", 2400, "C"}, lisboa{"Lisboa", 1200, "L"},
    cascais{"Cascais", 2750, "L"}, sintra{"Sintra", 2710, "L"}, evora{"Évora", 7000, "S"},
    faro{"Faro", 8000, "S"}, lagos{"Lagos", 8600, "S"}, funchal{"Funchal", 9000, "I"},
    pontaDelgada{"Ponta Delgada", 9500, "I"}, vigo{"Vigo", 36202, "X", "ES"}, lyon{"Lyon", 69002, "X", "FR"};

struct Shop
{
    QString name;
    QString tradeName;
    Town town;
    ShopType type = Boutique;
    // Rows to write to book.moradas, from 0 to 3. With 0 the client still has the address in its
    // own row.
    int addresses = 1;
    // Sales counts anything but ActiveClient as dormant. The first shop has to stay active,
    // because the search for a recent buyer may walk back to it.
    ClientStatus status = ActiveClient;
};

/// The best customers first.
const QList<Shop> shops = {
    {"Armazéns D'Ouro & Filhos, Lda.", "Armazéns D'Ouro", porto, DepartmentStore, 3},
    {"Boutique Alfazema, Lda.", "Alfazema", lisboa, Boutique, 2},
    {"Casa Estrelícia, S.A.", "Estrelícia", funchal, Chain, 3},
    {"Modas Beira-Rio, Lda.", "Beira-Rio", coimbra},
    {"Fio de Prumo Vestuário, Lda.", "Fio de Prumo", braga, Chain, 2},
    {"Atelier Maré Alta, Lda.", "Maré Alta", cascais},
    {"Confecciones Ría Baixa, S.L.", "Ría Baixa", vigo, Chain, 2},
    {"Galerias Moliceiro, S.A.", "Galerias Moliceiro", aveiro, DepartmentStore, 2},
    {"Linho & Lã, Lda.", "Linho & Lã", guimaraes},
    {"Sol Poente Moda, Lda.", "Sol Poente", lagos},
    {"Cabide Digital, Lda.", "Cabide", lisboa, OnlineShop},
    {"Camisaria Central do Lis, Lda.", "Camisaria Central", leiria, Boutique, 1, InactiveClient},
    {"Dedal de Prata, Lda.", "Dedal de Prata", viseu},
    {"Hortênsia Azul, Lda.", "Hortênsia", pontaDelgada},
    {"Quinta Estação Modas, Lda.", "Quinta Estação", sintra, Boutique, 2},
    {"Maison Azulejo SARL", "Maison Azulejo", lyon},
    {"Ponto Cruz Pronto-a-Vestir, Lda.", "Ponto Cruz", viana},
    {"Trapos do Sul, Lda.", "Trapos do Sul", faro, Chain, 2},
    {"Irmãos Carvalhedo, Lda.", "Carvalhedo", porto, Boutique, 0},
    {"Oficina do Botão, Lda.", "O Botão", evora},
    {"Varanda da Graça, Lda.", "Varanda", lisboa},
    {"Nortada Surf & Street, Lda.", "Nortada", viana, OnlineShop},
    {"Retrosaria São Bento, Lda.", "São Bento", porto, Boutique, 1, InactiveClient},
    {"Grandes Saldos do Mondego, Lda.", "Grandes Saldos", coimbra, Chain, 1, ClosedClient},
    {"Jacarandá Concept Store, Lda.", "Jacarandá", lisboa},
    {"Berço da Moda, Lda.", "Berço", guimaraes},
    {"Urze & Giesta, Lda.", "Urze", viseu, Boutique, 0},
    {"Ria Formosa Beachwear, Lda.", "Formosa", faro},
    {"Elegância Minhota, Lda.", "Elegância", braga, Boutique, 1, InactiveClient},
    {"Zimbro Outdoor, Lda.", "Zimbro", aveiro, OnlineShop},
    {"Tear Alentejano, Lda.", "O Tear", evora},
    {"Andorinha Kids & Co., Lda.", "Andorinha", cascais},
};

const QStringList streets = {"Rua de Santa Catarina", "Avenida da Liberdade", "Rua Direita",
                             "Praça da República",    "Rua do Comércio",      "Largo do Mercado",
                             "Rua das Flores",        "Avenida do Mar",       "Travessa da Sé"};
const QStringList districts = {"", "", "Centro Histórico", "Baixa", "Loja 2"};
const QStringList contacts = {"Inês Carvalho", "Tiago Mendes",  "Marta Figueiredo", "João Seixas",
                              "Leonor Pires",  "Duarte Amaral", "Beatriz Sampaio",  "Nuno Teles"};
const QStringList banks = {"Banco do Litoral", "Caixa das Beiras", "Crédito Lusitano"};
const QStringList segments = {"Key account", "Menswear", "Womenswear", "Casual"};
// Sales drops the last character and reads the rest as the days to pay: 30D gives 30, while PP
// leaves P, which is no number and counts as 0. Each entry needs a row in book.condPag.
const QStringList payments = {"PP", "30D", "60D", "90D"};
const QStringList deliveries = {"NV", "TR", "LV"};
const QStringList notes = {"Prefers visits in the morning.", "", "Closed on Mondays.", "",
                           "Deliveries through the back door, before 11:00."};
// Indexed by address number less one, so a shop cannot have more addresses than there are entries
// here.
const QStringList premises = {"Shop", "Warehouse", "Outlet"};

void writeLookups(Book &book)
{
    book.zonas = tableOf({"codigo", "campo"}, {{"N", "North"},
                                               {"C", "Centre"},
                                               {"L", "Lisbon"},
                                               {"S", "South"},
                                               {"I", "Islands"},
                                               {"X", "Export"}});
    book.paises = tableOf({"Codigo", "Descricao", "Mercado"}, {{"PT", "Portugal", 1},
                                                               {"ES", "Spain", 2},
                                                               {"FR", "France", 2},
                                                               {"DE", "Germany", 2},
                                                               {"AO", "Angola", 3}});
    book.tipos = tableOf({"Cod", "Descricao"}, {{Boutique, "Boutique"},
                                                {DepartmentStore, "Department store"},
                                                {Chain, "Chain"},
                                                {OnlineShop, "Online shop"}});
    book.centros = tableOf({"Cod", "Descricao"}, {{"01", "Porto warehouse"}, {"02", "Lisbon warehouse"}});
    book.condPag = tableOf({"Cod", "CodDesc", "Des", "DescFac"}, {{"PP", "PP", "Prompt payment, 5% off", 5.0},
                                                                  {"30D", "30D", "30 days, 2% off", 2.0},
                                                                  {"60D", "60D", "60 days", 0.0},
                                                                  {"90D", "90D", "90 days", 0.0}});
    book.condEntrega =
        tableOf({"Cod", "Des"}, {{"NV", "Our van"}, {"TR", "Carrier"}, {"LV", "Collected by the client"}});
}

// The name is drawn in a statement of its own. Within one chain of + the order of the two draws
// would be up to the compiler, and one seed could give different addresses.
QString street(Dice &dice)
{
    const QString name = dice.pick(streets);
    return name + ", " + QString::number(dice.between(2, 240));
}

// Portuguese postcodes get three more digits, so 4000 may become 4000-273; starting at 100 avoids
// padding with zeros. Foreign ones stay as they are and use up no draw.
QString postcode(const Town &town, Dice &dice)
{
    const QString area = QString::number(town.postcode);
    return town.country == "PT" ? area + '-' + QString::number(dice.between(100, 480)) : area;
}

// Form D splits an accented letter into the plain letter and a separate mark, so the filter drops
// just the mark: Maré Alta gives marealta, and Linho & Lã gives linhola. Lower case has to come
// before the filter, which would drop capitals as well. Repeats of a shop share one mailbox.
QString mailbox(const Shop &shop)
{
    static const QRegularExpression notALetter("[^a-z]");
    const QString domain =
        shop.tradeName.normalized(QString::NormalizationForm_D).toLower().remove(notALetter);
    return "compras@" + domain + ".example";
}

// Writes one client row and that client's addresses. The draws come in a fixed order, also inside
// the braces, where C++ evaluates from left to right. A draw added in the middle changes the
// values drawn after it.
void writeClient(Book &book, int index)
{
    const Shop &shop = shops[index % shops.size()];
    const Town &town = shop.town;
    const QString code = QString::number(firstCode + index);
    // Past the end of the list the shops start again with a number behind their names: with 32
    // shops, index 32 is the first shop followed by 2.
    const QString branch = index < shops.size() ? "" : " " + QString::number(index / shops.size() + 1);
    const QString centre = town.zone == "N" || town.zone == "C" ? "01" : "02";
    const bool abroad = town.country != "PT";
    const auto inTurn = [index](const QStringList &choices) { return choices[index % choices.size()]; };

    Dice dice(index);
    QString address = street(dice);
    QString postalCode = postcode(town, dice);
    const double credit = 2500.0 * dice.between(1, 8);
    // clang-format off
    append(book.clientes, {
        code, shop.name + branch, shop.tradeName + branch, QString::number(dice.between(500'000'000, 516'999'999)),
        address, inTurn(districts), town.name, postalCode,
        QString::number(dice.between(210'000'000, 296'999'999)), QVariant(), mailbox(shop), inTurn(contacts),
        town.country, town.zone, dice.pick(segments), inTurn(payments), inTurn(deliveries), inTurn(banks),
        abroad ? ExemptVat : NormalVat, 1 + index % 3, inTurn(notes), credit / 2, credit,
        shop.type, abroad ? ClientsVat : ArticlesVat, shop.status, centre, ""});
    // clang-format on

    for (int number = 1; number <= shop.addresses; ++number) {
        // The key is the address number put before the client code, so address 2 of client 1001 is
        // 21001. Address 1 repeats the one in the client row.
        append(book.moradas, {QString::number(number) + code, code, number, premises[number - 1], address, "",
                              town.name, postalCode, town.country, 1, shop.type, centre});
        // Drawn for the next round. The draw after the last address goes unused and changes
        // nothing, as this Dice ends with the client.
        address = street(dice);
        postalCode = postcode(town, dice);
    }
}

} // namespace

void writeClients(Book &book, const BookSize &size)
{
    writeLookups(book);
    // clang-format off
    book.clientes = formats::Table({
        "Codigo", "Nome", "NomeComercial", "NCont",
        "Morada1", "Morada2", "Morada3", "CP",
        "Telefones", "Fax", "Email", "Contacto",
        "Pais", "Zona", "campofiltro", "CondPag", "CondEntrega", "Banco",
        "TabIVA", "TabPreco", "Obs", "Credito1", "Credito2",
        "Tipo", "RegIVA", "Situacao", "Centro", "tipoDesc"});
    // clang-format on
    book.moradas = formats::Table({"Chave", "Codigo", "Num", "Nome", "Morada1", "Morada2", "Morada3", "CP",
                                   "Pais", "Regiao", "Tipo", "Centro"});
    for (int index = 0; index < size.clients; ++index)
        writeClient(book, index);
}

} // namespace backoffice
