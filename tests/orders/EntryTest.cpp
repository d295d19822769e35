/*
 * Drives the order grid through its keypad and checks the resulting lines. Each test opens an
 * article, which builds a grid over the shared `lines` and a keypad over that grid, then presses
 * keys or types text. Entries reach `lines` when the colour changes or the grid is confirmed, and
 * `lines` outlives each grid, so later steps can reopen an article and find what was ordered.
 */
#include "dao/ClienteDAO.h"
#include "formats/Amounts.h"
#include "orders/Keypad.h"
#include "support/Demonstration.h"
#include "support/Sandbox.h"

using namespace backoffice::sample;
using namespace orders;
using namespace testing;

namespace {

/// The grid and the keypad over an order's lines.
struct Entry : Sandbox
{
    Entry()
    {
        loadBook();
        cliente = dao::ClienteDAO::getClienteByCodigo(client).value();
    }

    void open(const QString &refArtigo, Keypad::Rules rules = {})
    {
        // The grid is replaced first because the keypad is built on it. The keypad from an earlier
        // call is of no use until the next line replaces it as well.
        grid.emplace(lines, cliente, refArtigo);
        keypad.emplace(*grid, rules);
    }

    /// Digits and "."; "<" erases, ">" is the next key, "+" and "-" count, and q, v, p and d tap a field.
    void press(const QString &keys)
    {
        for (const QChar key : keys) {
            // The letters stand in the order of `Keypad::Field`, since their position is cast to
            // it: q is 0 and d is 3.
            if (const auto field = QString("qvpd").indexOf(key); field >= 0)
                keypad->setFocus(Keypad::Field(field));
            else if (key == '<')
                keypad->RetiraValor();
            else if (key == '>')
                keypad->MudaFocus();
            else if (key == '+' || key == '-')
                keypad->step(key == '+' ? 1 : -1);
            else
                keypad->AdicionaValor(key);
        }
    }

    void order(const QString &refArtigo, const QString &keys)
    {
        open(refArtigo);
        press(keys);
        grid->confirm();
    }

    /// "Blue S 2 at 9.99"
    QStringList ordered() const
    {
        // An article without sizes leaves an empty part and so two blanks in a row, which
        // `simplified` closes: "Forest 3 at 11.8".
        QStringList found;
        for (const auto &linha : lines.linhas()) {
            found << QStringList{linha.cor, linha.tamanho, formats::shortest(linha.quantidade), "at",
                                 formats::shortest(linha.preco)}
                         .join(' ')
                         .simplified();
        }
        return found;
    }

    // Members are destroyed from last to first, so the keypad goes before its grid, and the grid
    // before the lines and client it was built with.
    dao::Cliente cliente;
    LineSet lines;
    std::optional<Grid> grid;
    std::optional<Keypad> keypad;
};

TEST_F(Entry, KeysEditTheFieldThatHasTheFocus)
{
    struct Case
    {
        const char *keys;
        const char *text;
        // The value over all sizes, as "2>3" shows with 5 at 9.99. The discounted price is rounded
        // before it is multiplied: for "3d10", 9.99 less 10 % is 8.991, taken as 8.99, and three
        // make 26.97. A second point is ignored, a discount stops at 100, and counting never goes
        // below 0.
        double valor;
    };
    for (const Case c : {Case{"5.5", "5.5", 54.95},
                         {"5.5<", "5.", 49.95},
                         {"5.5<<<", "0", 0},
                         {".5", "0.5", 5},
                         {"1.5.2", "1.52", 15.18},
                         {"007", "7", 69.93},
                         {"12q3", "3", 29.97},
                         {"2>3", "3", 49.95},
                         {"++-", "1", 9.99},
                         {"1.1-", "0.1", 1},
                         {"0.5--", "0", 0},
                         {"2p5+", "5", 10},
                         {"2p<<", "9.", 18},
                         {"3d10", "10", 26.97},
                         {"3d150", "100", 0},
                         {"1v1v2+", "13", 9.99},
                         {"1v2.5+", "3", 9.99},
                         {"1v-", "0", 9.99},
                         {"p9999999999999999", "999999999999", 0}}) {
        SCOPED_TRACE(c.keys);
        open(shirt);
        press(c.keys);
        EXPECT_EQ(keypad->texts()[keypad->focus()], c.text);
        EXPECT_EQ(grid->valor(), c.valor);
    }
}

TEST_F(Entry, TypedTextIsReadAsMeantOrTheFieldKeepsWhatItHeld)
{
    struct Case
    {
        const char *keys;  ///< As `press` takes them, ending on the field typed into.
        QStringList typed; ///< One after the other, as a keyboard leaves the field.
        double held;       ///< What the grid then holds for that field.
        // How the value was understood, written with a point and, for a price, two decimals. It is
        // empty when the text already says so, as "12.5" does, and when the text was refused.
        const char *reading;
        const char *refused; ///< The text that the grid did not take, and what it kept instead.
        const char *kept;
        // Tells a refused negative from text that is no number.
        bool belowZero;
    };
    // In the rows with two texts the field is emptied before "abc" arrives. What is kept is the
    // value from before the typing, 2 or 9.99, not the 0 of the emptied field. Volumes are whole,
    // so "2.5" leaves 2.
    const Case cases[] = {
        {"2q", {"2,5"}, 2.5, "2.5", nullptr, nullptr, false},
        {"2q", {"1.234"}, 1.234, "", nullptr, nullptr, false},
        {"2q", {"1 234,5"}, 1234.5, "1234.5", nullptr, nullptr, false},
        {"2q", {"", "abc"}, 2, "", "abc", "2", false},
        {"2q", {"-3"}, 2, "", "-3", "2", true},
        {"2q", {""}, 0, "", nullptr, nullptr, false},
        {"p", {"1.234"}, 1234, "1234.00", nullptr, nullptr, false},
        {"p", {"1,234"}, 1234, "1234.00", nullptr, nullptr, false},
        {"p", {"12,5"}, 12.5, "12.50", nullptr, nullptr, false},
        {"p", {"12.5"}, 12.5, "", nullptr, nullptr, false},
        {"p", {"", "abc"}, 9.99, "", "abc", "9.99", false},
        {"p", {"12,3456"}, 12.3456, "12.35", nullptr, nullptr, false},
        {"p", {"1.234,567"}, 9.99, "", "1.234,567", "9.99", false},
        {"d", {"-5"}, 0, "", "-5", "0", true},
        {"v", {"2.5"}, 2, "2", nullptr, nullptr, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys + (" " + c.typed.join('|')).toStdString());
        open(shirt);
        press(c.keys);
        for (const QString &text : c.typed)
            keypad->type(text);
        const Keypad::Field field = keypad->focus();
        // In the order of `Keypad::Field`, which is the index below.
        const double held[] = {grid->tamanho().quantidade, double(grid->tamanho().volume),
                               grid->price().preco(), grid->price().desconto()};
        EXPECT_EQ(held[field], c.held);
        EXPECT_EQ(keypad->reading(field), c.reading);
        const auto refused = keypad->refused();
        ASSERT_EQ(refused.has_value(), c.refused != nullptr);
        if (refused) {
            EXPECT_EQ(refused->field, field);
            EXPECT_EQ(refused->text, c.refused);
            EXPECT_EQ(refused->kept, c.kept);
            EXPECT_EQ(refused->belowZero, c.belowZero);
        }
    }
}

TEST_F(Entry, ThePointKeyIsTheDecimalPointAndAPriceTakesTwoDecimals)
{
    open(shirt);
    // With keys the point is never a separator of thousands, unlike in a typed price. The third
    // decimal of the price is dropped, not rounded in.
    press("1.234p12.345");
    EXPECT_EQ(grid->tamanho().quantidade, 1.234);
    EXPECT_EQ(keypad->texts()[Keypad::Preco], "12.34");
    EXPECT_EQ(grid->price().preco(), 12.34);
    EXPECT_EQ(keypad->reading(Keypad::Preco), "");
}

TEST_F(Entry, WholeQuantitiesRefuseThePointButPricesTakeIt)
{
    open(shirt, {.decimalQuantities = false});
    press("1.5p2.5");
    // Only the point is ignored; the 5 after it still counts, so 1.5 becomes 15.
    EXPECT_EQ(grid->unidades(), 15);
    EXPECT_EQ(grid->price().preco(), 2.5);
}

TEST_F(Entry, TheNextKeyWalksThroughSizesAndColoursAndStopsAtTheEnd)
{
    open(shirt);
    // The shirt has five sizes, so three steps on from L lead through XL and XXL to S of the next
    // colour.
    press("2>>1>>>4");
    EXPECT_EQ(grid->cor()._Cor, "Pink");
    // Leaving Blue wrote its lines, while Pink's 4 is still only in the grid. `unidades` counts
    // both.
    EXPECT_THAT(ordered(), ElementsAre("Blue S 2 at 9.99", "Blue L 1 at 9.99"));
    EXPECT_EQ(grid->unidades(), 7);

    // Thirty steps go past the last size of the last colour, where the focus stays. One more step
    // changes nothing, so the 2 joins the 1 as 12.
    press(QString(30, '>') + "1>2");
    grid->confirm();
    EXPECT_THAT(ordered(), ElementsAre(_, _, "Pink S 4 at 9.99", "White XXL 12 at 9.99"));
}

TEST_F(Entry, WhatIsTakenToZeroLeavesTheOrder)
{
    order(shirt, "2>>1>>>5");
    // S counts down from 2 to 0 and loses its line. In L the first digit replaces the 1 that was
    // there.
    order(shirt, "-->>4");
    EXPECT_THAT(ordered(), ElementsAre("Blue L 4 at 9.99", "Pink S 5 at 9.99"));

    open(shirt);
    press(">>0");
    keypad->selectColour(1);
    EXPECT_THAT(ordered(), ElementsAre("Pink S 5 at 9.99"));
    // This takes effect without a confirmation: the grid is never confirmed, yet the order is
    // empty at the end.
    grid->removeColour();
    EXPECT_EQ(grid->unidades(), 0);

    order(styleBook, "2");
    order(styleBook, "0");
    EXPECT_THAT(ordered(), IsEmpty());
}

TEST_F(Entry, AColourWithoutSizesKeepsItsQuantityAndVolumes)
{
    open(scarf);
    // Without sizes the next key goes straight to the next colour, so the 4 is for Navy.
    press("3v2+q>4");
    keypad->selectColour(0);
    EXPECT_EQ(keypad->texts()[Keypad::Quantidade], "3");
    grid->confirm();
    EXPECT_THAT(ordered(), ElementsAre("Forest 3 at 11.8", "Navy 4 at 11.8"));
    EXPECT_EQ(lines.linhas()[0].volume, 2);
}

TEST_F(Entry, ConfirmingSpreadsANewDiscountButNotANewPrice)
{
    order(scarf, "1>1");
    // A price without a new discount stays with the colour it was entered for.
    order(scarf, "p20");
    EXPECT_THAT(ordered(), ElementsAre("Forest 1 at 20", "Navy 1 at 11.8"));

    open(scarf);
    press("p10d10");
    keypad->selectColour(2);
    // Changing colour writes only the colour that was left. The other one follows on confirming.
    EXPECT_THAT(ordered(), ElementsAre("Forest 1 at 9", "Navy 1 at 11.8"));
    grid->confirm();
    // The new discount takes the price along: Navy goes to 10 less 10 %, which is 9, while its
    // `precoArtigo` stays 11.8.
    EXPECT_THAT(ordered(), ElementsAre("Forest 1 at 9", "Navy 1 at 9"));
    EXPECT_EQ(lines.linhas()[1].valorSD, 10);
    EXPECT_EQ(lines.linhas()[1].precoArtigo, 11.8);
}

TEST_F(Entry, OnlyANewLineWithoutSizesIsDiscountedBeforeItsPriceIsRounded)
{
    // Typed, for the keypad takes no third decimal of a price.
    const auto orderAt = [this](const QString &refArtigo, const QString &preco, const QString &desconto) {
        open(refArtigo);
        press("100p");
        keypad->type(preco);
        press("d" + desconto);
        grid->confirm();
    };
    // Four decimals matter in these texts. A price typed with only three, such as "1.014", would
    // be read as 1014.
    orderAt(styleBook, "1.0140", "20");
    orderAt(jeans, "1,0060", "50");
    orderAt(scarf, "1.0060", "50");
    // At 1.006 less 50 % the order of the steps shows. The scarf is discounted first, 0.503, and
    // gives 0.5. The jeans have sizes, so their price is rounded first, and half of 1.01 is 0.505,
    // which gives 0.51. Their value before discount still uses the unrounded 1.006.
    EXPECT_THAT(ordered(), ElementsAre("- 100 at 0.81", "- 36 100 at 0.51", "Forest 100 at 0.5"));
    EXPECT_EQ(lines.linhas()[1].valorSD, 100.6);
}

TEST_F(Entry, ARowAddsUpItsLines)
{
    order(shirt, "d10q0.5>0.5>9>>>1");
    order(jeans, "1>2");
    // One row for each article and colour, with the sizes added up: Blue, Pink and the jeans.
    const auto rows = lines.linhasArtCor();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].quantidade, 10);
    EXPECT_EQ(rows[0].valor, 89.91); // 4.50 + 4.50 + 80.91, where ten at 8.99 would be 89.90.
    EXPECT_EQ(rows[2].cor, "-");
    EXPECT_EQ(rows[2].valor, 82.5);
}

TEST_F(Entry, FreeTextLinesCountDownAndNeedNoQuantity)
{
    EXPECT_EQ(lines.nextFreeReference(), "-10001");
    // The next reference is one below the lowest in use, so the gap at -10002 is not filled.
    lines = LineSet({{.refArtigo = "-10003"}, {.refArtigo = "-10001"}, {.refArtigo = "-9999"}});
    cliente.regiva = 2;
    open(lines.nextFreeReference());
    grid->setDescricao("Gift wrap");
    grid->confirm();
    // The line is kept although it has no quantity, unlike that of a listed article taken to zero.
    EXPECT_EQ(lines.linhas().last(),
              (dao::EncomendaLinha{.refArtigo = "-10004", .descricao = "Gift wrap", .cor = "-"}));

    order("-10004", "2p3");
    EXPECT_THAT(ordered(), ElementsAre(_, _, _, "- 2 at 3"));
    EXPECT_EQ(lines.linhasArtCor().last().nomeArtigo, "Gift wrap");
    lines.removeArticle("-10004");
    // A removed reference is not given out again.
    EXPECT_EQ(lines.nextFreeReference(), "-10005");
}

TEST_F(Entry, LinesThatTheStoreNoLongerKnowsStayInReach)
{
    lines =
        LineSet({{.refArtigo = shirt, .cor = "Puce", .tamanho = "3XL", .quantidade = 2, .preco = 5},
                 {.refArtigo = "OLD", .cor = "Red", .tamanho = "M", .quantidade = 1, .iva = 13, .preco = 7},
                 {.refArtigo = "OLD", .cor = "Red", .tamanho = "M", .quantidade = 3, .iva = 13, .preco = 7}});
    order(shirt, "1");
    order("OLD", "+");
    // The two equal "OLD" lines are opened as one with 1 + 3, and "+" makes it 5. New lines go to
    // the end.
    EXPECT_THAT(ordered(), ElementsAre("Puce 3XL 2 at 5", "Red M 5 at 7", "Blue S 1 at 5"));
    EXPECT_EQ(lines.linhas()[1].iva, 13);

    open(shirt);
    // Counts the 2 in the colour that the article no longer lists as well as the 1 in Blue. That
    // colour has a row of its own, so it can be selected and removed.
    EXPECT_EQ(grid->unidades(), 3);
    keypad->selectColour(grid->rowOfColour("Puce"));
    grid->removeColour();
    EXPECT_THAT(ordered(), ElementsAre("Red M 5 at 7", "Blue S 1 at 5"));
}

} // namespace
