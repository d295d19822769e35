/*
 * Drives the application through its window with synthetic touches and keys, and reads back what
 * is on show. A name is resolved among the visible items of the top pop-up or, without one, the
 * screen; the item is scrolled into view, touched at its centre, and `settle` then lets the
 * consequences happen. Items are looked up afresh for each action, because settling may delete or
 * replace them. `start` must come before everything else, and failures are thrown as exceptions.
 */
#include "support/Driver.h"

#include "components/Popup.h"
#include "components/Screen.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThreadPool>

namespace {

[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

// The device is made once and kept for the whole process, so the press, moves and release of a
// gesture come from the same one.
QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// An item that is not visible ends the descent, as its children cannot be visible either. Parents
// come before their children, which decides the match `find` returns. An item scrolled out of
// sight still counts as visible.
void collectVisible(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!item->isVisible())
        return;
    found << item;
    for (QQuickItem *child : item->childItems())
        collectVisible(child, found);
}

QList<QQuickItem *> visibleItems(QQuickItem *root)
{
    QList<QQuickItem *> found;
    collectVisible(root, found);
    return found;
}

// Without `within`, the result is in scene coordinates, which are those touches in the window use.
QPointF centre(const QQuickItem *item, const QQuickItem *within = nullptr)
{
    return item->mapToItem(within, {item->width() / 2, item->height() / 2});
}

// Works outwards from the innermost scrolling area. The centre is measured again for each area,
// because scrolling an inner one has moved the item.
void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable") || !area->property("interactive").toBool())
            continue;
        const auto scroll = [area](const char *position, double at, double size) {
            // Keeps the centre at least 8 from both edges: in an area 400 high, a centre at 450 is
            // clamped to 392, so the content scrolls by 58. A centre already within the limits
            // gives 0. Below a size of 16 both limits become the middle, since `std::clamp` needs
            // the lower one not to exceed the upper.
            const double beyond = at - std::clamp(at, std::min(8.0, size / 2), std::max(size - 8, size / 2));
            area->setProperty(position, area->property(position).toDouble() + beyond);
        };
        scroll("contentY", centre(item, area).y(), area->height());
        if (area->property("contentWidth").toDouble() > area->width())
            scroll("contentX", centre(item, area).x(), area->width());
    }
}

} // namespace

void Driver::start(QSize size, bool animated)
{
    // The former application is destroyed first; otherwise `make_unique` would build the new one
    // while the old one still lived.
    stop();
    m_app = std::make_unique<Tamiro>(Tamiro::Options{size, animated});
    window().requestActivate();
    if (!QTest::qWaitForWindowActive(&window()))
        fail("The window did not open");
    settle();
}

void Driver::settle()
{
    // The second pass deals with events and deletions that the first one's frame brought about.
    // Deferred deletions are sent by name because `processEvents` alone leaves them waiting when
    // no event loop is running.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Layouts and lists take their places just before a frame is drawn.
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &frame);
    }
    // Running out of time here is no failure: after two seconds the caller goes on with whatever
    // is still moving.
    for (const QDeadlineTimer deadline(std::chrono::seconds(2));
         finishMoves && isMoving() && !deadline.hasExpired();)
        QTest::qWait(10);
}

bool Driver::isMoving()
{
    // A pop-up is shown from the start of its fade in to the end of its fade out, and open only in between.
    const auto popups = navigator().findChildren<QObject *>();
    return window().findChild<QQuickItem *>("stage")->property("busy").toBool()
           || std::ranges::any_of(popups, [](const QObject *popup) {
                  return popup->inherits("QQuickPopup")
                         && popup->property("visible").toBool() != popup->property("opened").toBool();
              });
}

void Driver::awaitLayouts()
{
    // `qWait` keeps events going while the reading proceeds. Unlike in `settle`, an expired
    // deadline throws.
    for (const QDeadlineTimer deadline(std::chrono::seconds(20)); navigator().isReadingLayouts();) {
        if (deadline.hasExpired())
            fail("The layouts were not read");
        QTest::qWait(1);
    }
}

void Driver::awaitPictures()
{
    // The first `settle` lets items ask for their pictures, the wait empties the thread pool, and
    // the second delivers the results to this thread and draws them.
    settle();
    QThreadPool::globalInstance()->waitForDone();
    settle();
}

void Driver::tap(const QString &name, int times)
{
    for (int i = 0; i < times; ++i)
        tap(control(name));
}

void Driver::tap(QQuickItem *item)
{
    scrollIntoView(item);
    const QPoint point = centre(item).toPoint();
    // Scrolling cannot bring everything into the window. In one 360 wide, x = 359 is accepted and
    // 360 is refused.
    if (!QRect({}, window().size()).contains(point))
        fail(item->objectName() + " is out of reach");
    tapAt(point);
}

void Driver::tapAt(QPoint point)
{
    // The touch sequence is sent when the temporary is destroyed at the end of its statement, so
    // press and release arrive as separate events.
    QTest::touchEvent(&window(), touchScreen()).press(0, point);
    QTest::touchEvent(&window(), touchScreen()).release(0, point);
    settle();
}

void Driver::tapRow(const QString &list, int index)
{
    tap(row(list, index));
}

void Driver::tapRow(const QString &list, const QString &text)
{
    // Reading a row's texts scrolls to it first, so the list moves along during the search and
    // rows without an item yet are found too.
    for (int index = 0; index < rowCount(list); ++index) {
        if (rowTexts(list, index).contains(text))
            return tapRow(list, index);
    }
    fail("No row of " + list + " shows " + text);
}

void Driver::choose(const QString &combo, const QString &entry)
{
    tap(combo);
    // From here "list" is looked up inside the pop-up, so a selector that did not open must be
    // caught first.
    if (popup() != "ComboUpList")
        fail(combo + " opened no list");
    tapRow("list", entry);
}

void Driver::type(const QString &name, const QString &text)
{
    tap(name);
    // Selecting everything makes the first character typed replace the old text. With an empty
    // `text` there is no such character, hence the Backspace.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    typeOn(text);
}

void Driver::typeOn(const QString &text)
{
    // The event carries the character itself, so letters such as "ã" need no key of their own.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &window(), character == '\n' ? Qt::Key_Return : Qt::Key_unknown,
                            QString(character), Qt::NoModifier);
    settle();
}

void Driver::swipe(const QString &name, QPoint distance)
{
    // The path is centred on the control: with its centre at x = 180, a distance of -160 runs from
    // 260 to 100 in steps of 20. Nothing is scrolled into view beforehand, unlike for a tap.
    const QPoint from = centre(control(name)).toPoint() - distance / 2;
    constexpr int steps = 8;
    QTest::touchEvent(&window(), touchScreen()).press(0, from);
    for (int step = 1; step <= steps; ++step) {
        QTest::touchEvent(&window(), touchScreen()).move(0, from + distance * step / steps);
        settle();
    }
    QTest::touchEvent(&window(), touchScreen()).release(0, from + distance);
    settle();
}

void Driver::press(Qt::Key key)
{
    QTest::keyClick(&window(), key);
    settle();
}

void Driver::resize(QSize size)
{
    window().resize(size);
    settle();
}

QString Driver::screen()
{
    return navigator().screen()->name();
}

QString Driver::popup()
{
    return navigator().topPopup() ? navigator().topPopup()->name() : "";
}

QString Driver::message()
{
    // Its words, whatever keeps a figure on the line of its label.
    if (popup() == "Alerta")
        return text("lbl").replace(QChar(0x00A0), ' ').remove(QChar(0x2060));
    return popup() == "Alert" ? text("message") : "";
}

QQuickItem *Driver::control(const QString &name)
{
    // Callers may use the result unchecked, as a missing control throws, naming the screen or the
    // pop-up with its texts.
    QQuickItem *item = find(name);
    if (!item)
        fail(name + " is not shown on "
             + (popup().isEmpty() ? screen() : popup() + " " + texts(topItem()).join('|')));
    return item;
}

QString Driver::text(const QString &name)
{
    return control(name)->property("text").toString();
}

QStringList Driver::texts(QQuickItem *item)
{
    QStringList found;
    for (const QQuickItem *child : visibleItems(item)) {
        const bool showsText = child->inherits("QQuickText") || child->inherits("QQuickTextInput")
                               || child->inherits("QQuickTextEdit");
        const QString text = child->property("text").toString();
        // A valid `glyph` property marks an icon, whose text is not for reading.
        if (showsText && !text.isEmpty() && !child->property("glyph").isValid())
            found << text;
    }
    return found;
}

QStringList Driver::cutTexts()
{
    QStringList cut;
    for (const QQuickItem *item : shownItems()) {
        if (item->inherits("QQuickText") && item->property("truncated").toBool())
            cut << item->property("text").toString();
    }
    return cut;
}

int Driver::rowCount(const QString &list)
{
    return control(list)->property("count").toInt();
}

QQuickItem *Driver::row(const QString &list, int index)
{
    constexpr int contain = 4; // ListView.Contain
    QQuickItem *view = control(list);
    QQuickItem *item = nullptr;
    // The order matters: a list has items only for rows near its view, so it is positioned and
    // settled before the item is asked for. The pointer may go stale once the list scrolls again.
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
    settle();
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    if (!item)
        fail(QString("%1 has no row %2").arg(list).arg(index));
    return item;
}

QList<QQuickItem *> Driver::shownItems()
{
    return visibleItems(topItem());
}

QQuickItem *Driver::topItem()
{
    // A pop-up's layout is not itself an item. The parent of its content item holds the whole
    // pop-up, including the background and any header or footer.
    if (const components::Popup *top = navigator().topPopup())
        return top->layout()->property("contentItem").value<QQuickItem *>()->parentItem();
    return qobject_cast<QQuickItem *>(navigator().screen()->layout());
}

QQuickItem *Driver::find(const QString &name)
{
    QQuickItem *item = topItem();
    // Each step searches inside the match of the one before, that match included. The first of
    // several equal names wins, and a step without a match gives null.
    for (const QString &step : name.split('/')) {
        const QList<QQuickItem *> inside = visibleItems(item);
        const auto match = std::ranges::find(inside, step, &QObject::objectName);
        if (match == inside.end())
            return nullptr;
        item = *match;
    }
    return item;
}
