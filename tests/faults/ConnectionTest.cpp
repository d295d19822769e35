/*
 * Breaks the connection at chosen calls of a synchronisation and checks that a later run makes
 * good what was missed. One test goes through the calls of a general synchronisation, split over
 * parameterised shares; the other covers the receipt of orders. Each round arms a single fault
 * with server.once(), runs into it, recovers, and calls startOver() so that the next round begins
 * afresh.
 */
#include "faults/FaultTest.h"

namespace {

/// The calls of a synchronisation are shared out among this many tests, which can run side by side.
constexpr int shares = 4;

/// Whether the call takes effect in the back office before its connection drops, and which share of the
/// calls.
class DroppedCall : public FaultTest, public WithParamInterface<std::tuple<bool, int>>
{
};

TEST_P(DroppedCall, LosesNothingAndRepeatsOnlyAnUploadWhoseAnswerWasLost)
{
    const auto [afterEffect, share] = GetParam();
    expectRecovery();
    startOver();
    QStringList calls = server.operationsCalled();
    // Sorting gives each share the same calls on every run and puts calls of one operation side by
    // side.
    calls.sort();

    for (qsizetype index = share; index < calls.size(); index += shares) {
        const QString operation = calls[index];
        // Counts within the operation: in A, B, B, B the index 3 is the third B, as 3 - 1 + 1 = 3.
        const int nth = int(index - calls.indexOf(operation)) + 1;
        SCOPED_TRACE(QString("%1, call %2").arg(operation).arg(nth).toStdString());
        server.once(operation, Drop{afterEffect}, nth);

        synchroniseFully();
        ASSERT_TRUE(waitUntil([this] { return !messages.isEmpty(); }));
        expectNothingLost();

        QList<qsizetype> expected = made;
        // The back office has already carried out this upload, but the answer was lost, so sending
        // it again makes one more.
        if (afterEffect && uploads.contains(operation))
            ++expected[uploads.indexOf(operation)];
        expectRecovery(expected);
        startOver();
    }
}

INSTANTIATE_TEST_SUITE_P(GeneralSynchronisation, DroppedCall, Combine(Bool(), Range(0, shares)));

using ReceivingOrders = FaultTest;

TEST_F(ReceivingOrders, StoresEachOnceWhereverTheConnectionDrops)
{
    const std::pair<QString, Drop> cases[] = {{"SincronizadoEncomendas", {}},
                                              {"SincronizadoRecebido", {}},
                                              {"SincronizadoRecebido", {.afterEffect = true}}};
    for (const auto &[operation, drop] : cases) {
        SCOPED_TRACE(operation.toStdString());
        // The second call is the one dropped, so the first has already succeeded when the run
        // breaks off.
        server.once(operation, drop, 2);

        run(Mode::Orders);
        EXPECT_THAT(messages, SizeIs(1));
        // The fault is spent, so this run must finish the work without storing or confirming an
        // order twice.
        run(Mode::Orders);

        EXPECT_EQ(server.office.deliveredOrders.values(), (QList{3, 4, 5}));
        EXPECT_THAT(query("SELECT nEncomenda FROM Encomendas WHERE sincronizada ORDER BY 1"),
                    ElementsAre("3", "4", "5"));
        startOver();
    }
}

} // namespace
