/*
 * Pins down how amounts, dates and texts are formatted and read, mostly through tables of inputs
 * and expected results. Two readers of numbers are kept apart: `toNumber` turns whatever it cannot
 * read into 0, while `readTyped` gives an empty optional and takes a kind that settles ambiguous
 * separators. The rounding tests tie `roundTo` to `arredondaValor`, so a change to one has to hold
 * for the other.
 */
#include "formats/Amounts.h"
#include "formats/Dates.h"
#include "formats/Texts.h"
#include "support/Sandbox.h"

#include <QTextBoundaryFinder>

#include <cmath>

using namespace formats;

// The double's exact value is what gets rounded, not its usual decimal spelling. 1.005 is stored
// slightly below itself and gives "1.00", while 0.125 is stored exactly, is a true half and gives
// "0.13". A negative that rounds to zero loses its sign. 1e14 + 0.125 is still exact, but
// multiplied by 100 it would not be, so scaling first would lose the half.
TEST(Amounts, RoundTheExactValueWithHalvesAwayFromZero)
{
    const std::tuple<double, int, QString> cases[] = {
        {2.5, 0, "3"},
        {-1.5, 0, "-2"},
        {0.125, 2, "0.13"},
        {-0.625, 2, "-0.63"},
        {1.005, 2, "1.00"},
        {2.675, 2, "2.67"},
        {10, 2, "10.00"},
        {1234567.891, 2, "1234567.89"},
        {99.995001, 2, "100.00"},
        {-0.001, 2, "0.00"},
        {NAN, 2, "NaN"},
        {-INFINITY, 2, "-Infinity"},
        {1e14 + 0.125, 2, "100000000000000.13"},
    };
    for (const auto &[value, decimals, text] : cases)
        EXPECT_EQ(arredondaValor(value, decimals), text);
    EXPECT_EQ(DevolveValor(-12.5), "-12.50€");
}

TEST(Amounts, RoundedNumberIsWhatItsRoundedTextReads)
{
    // Most values take a shortcut past the text; each must still come out as the text reads.
    std::vector<double> values = {0.1 + 0.2,  -0.0,       1e-7, 2.5e-7,     0.125, 1.005, 12,  3.000001,
                                  99.9999995, 1e8 + 1e-6, 4.35, 1e15 + 1.5, 0.3,   7e-3,  1e22};
    // These are the multiples of 1.101 up to about 3302, which bring many different third decimals
    // to the rounding.
    for (int k = 1; k < 3000; ++k)
        values.push_back(k * 0.001 + k * 1.1);
    for (const int decimals : {0, 2, 6}) {
        std::vector<double> all = values;
        // About where the shortcut stops.
        for (const double near : {0.9999, 1.0, 1.0001})
            all.push_back(near * 1e14 / std::pow(10, decimals) + 0.3 / std::pow(10, decimals));
        for (const double magnitude : all) {
            for (const double value : {magnitude, -magnitude}) {
                // NaN must stay out of the values, for it never equals itself. Zero and minus zero
                // compare equal, so the sign of a zero is not checked here.
                EXPECT_EQ(roundTo(value, decimals), toNumber(arredondaValor(value, decimals)))
                    << value << " to " << decimals;
            }
        }
    }
}

TEST(Amounts, ShortestFormHasNoExponentAndNoPadding)
{
    const std::pair<double, QString> cases[] = {
        {10, "10"}, {12.5, "12.5"}, {-0.0, "0"}, {1e7, "10000000"}, {0.00001, "0.00001"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(shortest(value), text);
}

TEST(Amounts, TypedTextIsAlwaysAFiniteNumber)
{
    // A comma serves as the decimal point and blanks around the number are dropped. "1e999" is too
    // large for a double and gives 0 like any text that is no number, never infinity.
    const std::pair<QString, double> cases[] = {{" 12,5 ", 12.5}, {"3.", 3},  {".5", 0.5}, {"", 0},
                                                {"abc", 0},       {"inf", 0}, {"nan", 0},  {"1e999", 0}};
    for (const auto &[text, value] : cases)
        EXPECT_EQ(toNumber(text), value) << qPrintable(text);
}

TEST(Amounts, TypedAmountIsReadAsEachLanguageWritesIt)
{
    using Read = std::optional<double>;
    struct Case
    {
        // Used only to label a failure. `readTyped` is not told the language, so one set of rules
        // has to suit all these texts.
        const char *language;
        QString text;
        // Empty where the text must be refused. A single separator before exactly three digits is
        // the ambiguous case: "1,234" is 1234 as money but 1.234 as a number. In ".125" or
        // "1.234,567" it cannot group, and money then refuses the three decimals. Four decimals,
        // as in "12,3456", are taken by both.
        Read money;
        Read number; ///< A quantity, volumes or a discount.
    };
    // Two blanks that do not break a line; both must be taken as separators of thousands, like the
    // ordinary one.
    const QString nbsp(QChar(0x00A0)), narrow(QChar(0x202F));
    const Case cases[] = {
        {"en_US", "1,234.56", 1234.56, 1234.56},
        {"en_US", "1234.56", 1234.56, 1234.56},
        {"en_US", "1,234", 1234, 1.234},
        {"en_US", "1,234,567.5", 1234567.5, 1234567.5},
        {"en_US", "-3.5", -3.5, -3.5},
        {"en_US", "12.5", 12.5, 12.5},
        {"en_US", ".125", {}, 0.125},
        {"de_DE", "1.234,56", 1234.56, 1234.56},
        {"de_DE", "1234,56", 1234.56, 1234.56},
        {"de_DE", "1.234", 1234, 1.234},
        {"de_DE", "1.234.567", 1234567, 1234567},
        {"de_DE", "-3,5", -3.5, -3.5},
        {"de_DE", "0,125", {}, 0.125},
        {"fr_FR", "1 234,56", 1234.56, 1234.56},
        {"fr_FR", "1" + nbsp + "234,56", 1234.56, 1234.56},
        {"fr_FR", "1" + narrow + "234" + narrow + "567,5", 1234567.5, 1234567.5},
        {"fr_FR", "1 234", 1234, 1234},
        {"fr_FR", QString::fromUtf8("\u22123,5"), -3.5, -3.5},
        {"pt_BR", "1.234", 1234, 1.234},
        {"pt_BR", "1,234", 1234, 1.234},
        {"pt_BR", "1.234,56", 1234.56, 1234.56},
        {"pt_BR", "1 234,56", 1234.56, 1234.56},
        {"pt_BR", "-3,5", -3.5, -3.5},
        {"pt_BR", "12,3456", 12.3456, 12.3456},
        {"pt_BR", "1.234,567", {}, 1234.567},
        {"es_ES", "1.234,56", 1234.56, 1234.56},
        {"es_ES", "12,5", 12.5, 12.5},
        {"es_ES", "1.234", 1234, 1.234},
        {"es_ES", " -0,00 ", 0, 0},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(std::string(one.language) + " " + one.text.toStdString());
        EXPECT_EQ(readTyped(one.text, Typed::Money), one.money);
        EXPECT_EQ(readTyped(one.text, Typed::Number), one.number);
    }
}

TEST(Amounts, WhatIsNoNumberIsNotReadAsOne)
{
    // Both kinds must agree on all of these. Groups need three digits, so "1,23.4" and "12 34" are
    // refused, and so are exponents. Four hundred nines exceed the largest double, about 1.8e308,
    // and give nothing rather than infinity. Empty text is the exception among the unreadable: it
    // means 0.
    const std::pair<QString, std::optional<double>> cases[] = {
        {"", 0},           {"3.", 3},       {".5", 0.5},       {"007", 7},     {"abc", {}},
        {"12a", {}},       {"-", {}},       {"--3", {}},       {"3-", {}},     {"1e9", {}},
        {"inf", {}},       {"1.5.2,3", {}}, {"12.34,5.6", {}}, {"1,23.4", {}}, {".", {}},
        {"1.234,5,6", {}}, {"12 34", {}},   {"1 234.5,6", {}}, {"1 23", {}},   {QString(400, '9'), {}}};
    for (const auto &[text, value] : cases) {
        EXPECT_EQ(readTyped(text, Typed::Money), value) << qPrintable(text);
        EXPECT_EQ(readTyped(text, Typed::Number), value) << qPrintable(text);
    }
}

TEST(Dates, BothStoredFormsMeanTheSameDay)
{
    // Month and day are read with one digit or two. `trataMyDate` pads them, while `plainDate`
    // below writes them unpadded.
    for (const char *text : {"2024-3-7", "2024-03-7", "2024-3-07", "2024-03-07"}) {
        EXPECT_EQ(convertMyDate2(text), QDate(2024, 3, 7));
        EXPECT_EQ(trataMyDate(text), "2024-03-07");
    }
    EXPECT_EQ(plainDate({2024, 3, 7}), "2024-3-7");
    EXPECT_FALSE(convertMyDate2("").isValid());
    // Text that is no date comes back unchanged instead of empty.
    EXPECT_EQ(trataMyDate("soon"), "soon");
}

TEST(Texts, NoFigureWrapsAwayFromItsLabel)
{
    const std::pair<QString, QStringList> cases[] = {
        {"Zones :12; Centros :2; Catalogues :3; ", {"Zones :12", "Centros :2", "Catalogues :3"}},
        {"Kunden: 1200; Adressen:7; ", {"Kunden: 1200", "Adressen:7"}},
        {"clientes 3, endereços 2, agendamentos 0.", {"clientes 3", "endereços 2", "agendamentos 0"}},
        {"2 encomendas recebidas; ", {"2 encomendas"}},
    };
    for (const auto &[text, together] : cases) {
        const QString kept = keepFiguresWithLabels(text);
        // `replace` and `remove` change the string in place, so they work on a copy and `kept`
        // stays whole for the search below. Undoing the no-break blanks and word joiners must give
        // the input back.
        QString words = kept;
        EXPECT_EQ(words.replace(QChar(0x00A0), ' ').remove(QChar(0x2060)), text) << "It reads as it did";
        for (const QString &pair : together) {
            // The pair is converted on its own to get the form to look for, since `kept` no longer
            // holds its plain blanks.
            const QString joined = keepFiguresWithLabels(pair);
            const qsizetype start = kept.indexOf(joined);
            ASSERT_GE(start, 0) << qPrintable(pair);
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, kept);
            // The finder returns -1 after the last boundary, which ends the loop. A break at
            // either edge of the pair is fine, only one inside it fails: with a plain blank, "2
            // encomendas" could break at 2, between 0 and 12.
            for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary())
                EXPECT_FALSE(at > start && at < start + joined.size())
                    << qPrintable(pair) << " ends a line at " << at;
        }
    }
}

TEST(Texts, PictureNameLosesOnlyItsFirstBlank)
{
    // The first blank becomes an underscore; the second stays.
    EXPECT_EQ(DevolveCodigoImagem("CAM 01 B"), "CAM_01 B");
    EXPECT_EQ(DevolveCodigoImagem("CAM01"), "CAM01");
}

TEST(Texts, ColourIsReadUpToTheFirstOtherCharacter)
{
    // The digits are hexadecimal, so "12zz" stops at 0x12, which is 18. A leading blank or sign
    // already stops the reading at 0. Of nine digits the first is shifted out of the 32 bits.
    const std::pair<QString, quint32> cases[] = {
        {"ff0000", 0xFF0000}, {"00FF00", 0xFF00},       {"12zz", 18}, {"", 0}, {"-FF", 0},
        {" FF", 0},           {"123456789", 0x23456789}};
    for (const auto &[text, value] : cases)
        EXPECT_EQ(convertStringToUint(text), value) << qPrintable(text);
}
