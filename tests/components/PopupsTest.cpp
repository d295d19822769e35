/*
 * Works popups the way a user does, with taps, typing, the back key and changes of window size,
 * and checks what reaches their handlers. The fixture puts a second screen on top of home and
 * opens popups from it, letting the window settle before a test goes on. Answers gather in one
 * list, whose order and length show that a handler ran once, or not at all. The last test belongs
 * to the gallery and captures the look of the popups instead.
 */
#include "Classes/VariaveisGlobais.h"
#include "app/TamiroHomeView.h"
#include "components/controls/ComboUp.h"
#include "components/popups/Alerta.h"
#include "components/popups/Carregar.h"
#include "components/popups/DatePicker.h"
#include "components/popups/OptionsMenu.h"
#include "components/popups/PopupList.h"
#include "components/popups/TecladoNumerico.h"
#include "components/popups/WriteText.h"
#include "support/Gallery.h"

using namespace components;
using namespace testing;

namespace {

/// A route to a second menu, which stands for any other screen.
constexpr Route<> other{"other"};

struct Popups : ScreenTest
{
    Popups()
    {
        // Two screens lie on the stack, so a test can pop one and still have a window, and a back
        // key that closed a screen too would show in the number of routes.
        startAtHome();
        navigator().add<views::TamiroHomeView>(other);
        open(other);
    }

    template <typename PopupType, typename... Arguments>
    PopupType &show(Arguments &&...arguments)
    {
        // Handlers are attached to the returned popup after it has settled, before the test taps
        // anything.
        auto &opened = navigator().screen()->open<PopupType>(std::forward<Arguments>(arguments)...);
        settle();
        return opened;
    }

    void ask()
    {
        navigator().screen()->ask("Sure?", [this] { answers << "yes"; }).onCancel([this] {
            answers << "no";
        });
        settle();
    }

    QStringList answers;
};

TEST_F(Popups, MenuRunsTheChosenEntryOnceItHasClosed)
{
    const OptionsMenu::Entries entries{
        {.name = "butHidden", .caption = "Hidden", .offered = false},
        {"butEdit", "Edit", "edit", [this] { answers << "edit" + popup(); }},
    };
    show<OptionsMenu>(entries);
    EXPECT_FALSE(isShown("butHidden"));
    // A tap beside the menu closes it without running an entry.
    tapAt({10, 600});
    EXPECT_EQ(popup(), "");
    show<OptionsMenu>(entries);
    tap("butEdit");
    EXPECT_THAT(answers, ElementsAre("edit"));
}

TEST_F(Popups, QuestionIsDeclinedByItsButtonByBackAndByATurn)
{
    ask();
    tap("butSim");
    ask();
    tap("butNao");
    ask();
    back();
    ask();
    // A somewhat wider window that is still upright is no turn, so the question stays. The real
    // turn then declines it, which gives the third "no".
    resize({380, 640});
    EXPECT_EQ(popup(), "Alert");
    turn();
    EXPECT_THAT(answers, ElementsAre("yes", "no", "no", "no"));
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(navigator().routes().size(), 2);
}

TEST_F(Popups, WindowThatOnlyGrowsShorterIsNoTurnWhateverTheKeyboardSays)
{
    for (const int keyboard : {0, 100}) {
        ask();
        navigator().setKeyboardHeight(keyboard);
        // The window is now wider than it is high, yet its width has not changed. Shape alone
        // would mistake this for a turn, as when an on-screen keyboard takes up height.
        resize({360, 330});
        resize({360, 200});
        resize(phone);
        resize({360, 330});
        EXPECT_EQ(popup(), "Alert") << keyboard;
        // Now the width has changed as well, so this is a turn and declines the question, once in
        // each round.
        resize({640, 200});
        EXPECT_EQ(popup(), "") << keyboard;
        resize(phone);
    }
    EXPECT_THAT(answers, ElementsAre("no", "no"));
}

TEST_F(Popups, NothingUnderAPopupCanBeTouched)
{
    // The place is worked out before the question covers the button, so that the tap lands exactly
    // over it.
    const QPoint exitButton = control("butImag")->mapToScene({24, 24}).toPoint();
    ask();
    tapAt(exitButton);
    EXPECT_FALSE(exited);
    EXPECT_EQ(popup(), "Alert");
}

TEST_F(Popups, OnlyAMessageOutlivesItsScreenAndThenTellsNobody)
{
    ask();
    show<Alerta>("Saved").onCommit([this] { answers << "read"; });
    // Removes the screen with both popups open. The question vanishes without its "no", and the
    // message can still be closed, but its handler no longer runs.
    navigator().pop();
    settle();
    EXPECT_EQ(message(), "Saved");
    tap("butFechar");
    EXPECT_EQ(popup(), "");
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Popups, FaultOverAWaitBoxStaysUntilItIsRead)
{
    auto &wait = show<Carregar>("A fazer ligação ao servidor...");
    // Neither the back key nor a turn may end the wait.
    back();
    turn();
    EXPECT_EQ(popup(), "Carregar");

    show<Alerta>("<b>Fault</b>");
    // Closes the wait box under the message. The repeated call must change nothing, above all not
    // close the message on top.
    wait.fecharAlerta();
    wait.fecharAlerta();
    turn();
    EXPECT_EQ(message(), "<b>Fault</b>");
    EXPECT_FALSE(isShown("butImagem"));
    tap("butFechar");
    EXPECT_EQ(popup(), "");
}

TEST_F(Popups, ErrorInAHandlerBecomesAMessage)
{
    // The exception leaves the handler while the tap is processed. It has to end as a general
    // message, without its own text "disk", and leave both screens in place.
    navigator().screen()->ask("Sure?", [] { throw std::runtime_error("disk"); });
    settle();
    tap("butSim");
    EXPECT_EQ(message(), Traduz("trad.ErroDados"));
    EXPECT_EQ(navigator().routes().size(), 2);
}

TEST_F(Popups, TextIsTakenOnlyWhenItMayBeChanged)
{
    const auto take = [this](const QString &text) { answers << text; };
    show<WriteText>(WriteText::Options{.message = "old", .paraAlterar = true}, take);
    type("txt1", "Zé & filhos");
    tap("butOk");
    EXPECT_THAT(answers, ElementsAre("Zé & filhos"));

    // Without paraAlterar the typed text is not accepted and there is no button to confirm it.
    show<WriteText>(WriteText::Options{.message = "old", .tall = true}, take);
    type("txt1", "new");
    EXPECT_EQ(text("txt1"), "old");
    EXPECT_FALSE(isShown("butOk"));
}

TEST_F(Popups, ListHandsBackTheTickedRows)
{
    for (const bool multiple : {true, false}) {
        QList<int> ticked;
        show<PopupList>(PopupList::Options{"Remove", {"a", "b", "c"}, {1}, multiple},
                        [&](const QList<int> &rows) { ticked = rows; });
        // Row 1 starts ticked. With several allowed, the taps add 2, untick 1 and add 0, and the
        // rows come back in ascending order as 0 and 2. With one allowed, the last tap wins.
        for (const int index : {2, 1, 0})
            tapRow("list", index);
        tap("butSim");
        EXPECT_EQ(ticked, (multiple ? QList{0, 2} : QList{0}));
    }
}

TEST_F(Popups, SelectorTakesEveryChoiceAndClosesWithoutOne)
{
    auto &combo = *new ComboUp(*navigator().screen());
    combo.setDados({{"PT", "Portugal"}, {"ES", "Spain"}});
    combo.onChoice([&] { answers << combo.ID() + combo.text(); });
    // The list survives a turn, so the second way can still choose. It picks the entry that is
    // already selected, which must be reported again, while back and a tap outside report nothing.
    const std::function<void()> ways[] = {
        [this] { tapRow("list", "Spain"); },
        [this] { turn(), tapRow("list", "Spain"); },
        [this] { back(); },
        [this] {
            tapAt({3, 3});
        },
    };
    for (const auto &close : ways) {
        combo.openList();
        settle();
        EXPECT_EQ(varGlobal().ComboAberta(), 1);
        close();
        EXPECT_TRUE(waitUntil([this] { return popup().isEmpty(); }));
        EXPECT_EQ(varGlobal().ComboAberta(), 0);
    }
    EXPECT_THAT(answers, ElementsAre("ESSpain", "ESSpain"));

    combo.openList();
    // The screen goes while the list is open, and the count of open lists must return to 0 on this
    // path as well.
    navigator().pop();
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(varGlobal().ComboAberta(), 0);
}

TEST_F(Popups, DateStepsCarryIntoTheNextLargerUnit)
{
    // A day the target month lacks runs over into the following month instead of being cut to the
    // last day. January 31 plus a month is "February 31", which is March 3 in 2025 and March 2 in
    // the leap year 2024.
    const std::tuple<QDate, QString, QDate> cases[] = {
        {{2025, 1, 1}, "butDiaMenos", {2024, 12, 31}}, {{2025, 1, 31}, "butMesMais", {2025, 3, 3}},
        {{2024, 1, 31}, "butMesMais", {2024, 3, 2}},   {{2024, 12, 5}, "butMesMais", {2025, 1, 5}},
        {{2024, 2, 29}, "butAnoMais", {2025, 3, 1}},
    };
    for (const auto &[from, button, to] : cases) {
        QDate picked;
        show<DatePicker>(from, [&](QDate date) { picked = date; });
        tap(button);
        tap("butSim");
        EXPECT_EQ(picked, to);
    }
}

TEST_F(Popups, WeekButtonsMoveTheWholePeriod)
{
    QList<QDate> period;
    show<DatePickerTwo>(QDate(2024, 12, 27), QDate(2025, 1, 2), [&](QDate from, QDate to) {
        period = {from, to};
    });
    // Two weeks on and one back move both ends to January 3 and 9. The last day button then shifts
    // the end alone, to the 10th.
    tap("butSemanaSeguinte", 2);
    tap("butSemanaAnterior");
    tap("butDiaMais2");
    tap("butSim");
    EXPECT_THAT(period, ElementsAre(QDate(2025, 1, 3), QDate(2025, 1, 10)));
}

TEST_F(Popups, TimeKeypadKeepsEachFieldWithinItsLimit)
{
    // Typing starts in the hours. For 1, 9, 4 the field holds 19, and as 194 is no hour it goes on
    // with 4 alone. Minutes treat 60 the same way and keep 0. A second colon changes nothing, and
    // one press of butApaga empties 30 completely.
    const std::pair<QString, QString> cases[] = {
        {"", "09:30"},
        {"butUm butNove butQuatro", "04:30"},
        {"butTres butDoisPontos butQuatro butDoisPontos butCinco", "03:45"},
        {"butZero butZero butCinco", "05:30"},
        {"grpMinutos butSeis butZero grpHoras butDois butTres", "23:00"},
        {"butApaga grpMinutos butApaga", "00:00"},
    };
    for (const auto &[keys, expected] : cases) {
        QString time;
        show<TecladoNumerico>("9:30", [&](const QString &typed) { time = typed; });
        // Skipping empty parts makes the first case tap no key, so it shows the initial 9:30
        // merely padded.
        for (const QString &key : keys.split(' ', Qt::SkipEmptyParts))
            tap(key);
        tap("butOK");
        EXPECT_EQ(time, expected) << qPrintable(keys);
    }
}

} // namespace

TEST_P(Gallery, Popups)
{
    startAtHome();
    Screen &home = *navigator().screen();
    // Cancels the popup after its picture is taken, so the next one is not drawn over it. The
    // variant keeps the two messages, which share a name, apart.
    const auto lookAt = [this](Popup &popup, const char *variant = "") {
        look(popup.name() + variant);
        popup.cancel();
    };
    // Accepts any arguments, so it fits handlers for a date, a period, a text or a list of rows.
    const auto ignore = [](auto &&...) {};
    lookAt(home.ask(Traduz("trad.msn8"), {}));
    lookAt(home.open<Alerta>(Traduz("trad.msn1")));
    lookAt(home.open<Alerta>(Traduz("trad.msn9"), Traduz("trad.ComSucesso"), true), "-success");
    lookAt(home.open<Carregar>("A fazer ligação ao servidor..."));
    lookAt(home.open<DatePicker>(now.date(), ignore));
    lookAt(home.open<DatePickerTwo>(now.date().addMonths(-6), now.date(), ignore));
    lookAt(home.open<TecladoNumerico>("09:30", ignore));
    lookAt(home.open<WriteText>(WriteText::Options{Traduz("trad.Email"), "ana@example.com", true}, ignore));
    lookAt(home.open<PopupList>(
        PopupList::Options{Traduz("trad.Eliminar"), {Traduz("trad.Artigo"), Traduz("trad.Cor")}, {0}, true},
        ignore));

    auto &combo = *new ComboUp(home);
    combo.setDados({{"1", "Portugal"}, {"2", "España"}, {"3", "France"}});
    combo.select("2");
    combo.openList();
    // The selector opens its list itself and hands back no popup here, so the picture is taken
    // directly under a name of its own.
    look("ComboUpList");
}
