/*
 * Checks the calendar's arithmetic on times of day and the figures shown for a client. The time
 * functions are called directly, while the figures are computed from rows that the fixture inserts
 * into the sandbox's database, dated relative to its clock.
 */
#include "agenda/ClientFigures.h"
#include "agenda/Times.h"
#include "dao/sql/Sql.h"
#include "formats/Dates.h"
#include "support/Sandbox.h"

using namespace testing;
using namespace agenda;

namespace {

TEST(Times, AnEndBeforeTheStartLiesOnTheNextDay)
{
    EXPECT_EQ(minutesBetween("10:00", "11:30"), 90);
    EXPECT_EQ(minutesBetween("10:00", "10:00"), 0);
    // The difference is negative, 15 - 1410 = -1395, so a day of 1440 minutes is added, which
    // gives 45. Equal times stay 0 and do not become a whole day.
    EXPECT_EQ(minutesBetween("23:30", "00:15"), 45);
    EXPECT_EQ(minutesBetween("10:00", "09:59"), 1439);
    EXPECT_EQ(clockText(startTimes().last() + durations().last()), "07:45");
}

TEST(Times, DurationsAreWrittenInDaysHoursAndMinutes)
{
    // The first element is spelled as a pair because the list's type is deduced from it; the
    // others are bare braces.
    for (const auto &[minutes, text] : {std::pair{0, "0h00"},
                                        {45, "0h45"},
                                        {90, "1h30"},
                                        {1500, "1d1h00"},
                                        {7 * 1440, "7d0h00"},
                                        {-30, "0h00"}})
        EXPECT_EQ(elapsedText(minutes), text);
    for (const auto &[minutes, text] : {std::pair{15, "15 m"}, {60, "1 h"}, {150, "2 h 30 m"}})
        EXPECT_EQ(durationText(minutes), text);
}

struct ClientFigures : Sandbox
{
    ClientFigures()
    {
        // The days lie on both sides of each limit. A lower limit belongs to its own group, so 30
        // counts in 30-60 and 120 in >120, and an item due in ten days counts in 0-30.
        for (const int daysAgo : {-10, 0, 29, 30, 59, 60, 90, 119, 120, 121, 400}) {
            dao::Sql(
                "INSERT INTO ContasCorrentes (id, codCliente, dataven, debito, situacao) VALUES (?, 'A', "
                "?, 5, 1)",
                daysAgo, formats::plainDate(now.date().addDays(-daysAgo)))
                .run();
        }
        dao::Sql("INSERT INTO Documentos (codigo, codCliente, tipo, data, valorBase) VALUES "
                 "(1, 'A', 'FT', '2025-01-02', 10), (2, 'A', 'FT', '2023-12-31', 7), (3, 'B', 'FT', "
                 "'2024-05-05', 99)")
            .run();
    }
};

TEST_F(ClientFigures, OpenItemsCountOnceByAgeAndSalesByYear)
{
    EXPECT_EQ(openItemsByAge("A", now.date()),
              (QList<Figure>{{"0-30", 3}, {"30-60", 2}, {"60-90", 1}, {"90-120", 2}, {">120", 3}}));
    EXPECT_EQ(salesByYear("A", now.date()), (QList<Figure>{{"2025", 10}, {"2024", 0}, {"2023", 7}}));
}

TEST_F(ClientFigures, NoClientIsNotEverybody)
{
    // Without a client the five ages are 0, and a further figure, Nenhum with 100, follows them.
    const auto ages = openItemsByAge("", now.date());
    EXPECT_THAT(ages.first(5), Each(Field(&Figure::value, 0)));
    EXPECT_EQ(ages.last(), (Figure{"Nenhum", 100}));
    EXPECT_THAT(salesByYear("", now.date()), Each(Field(&Figure::value, 0)));
}

} // namespace
