/*
 * Measures what a screen shows and reports layout faults as test failures. A look waits for the
 * pictures, saves the screenshot and then goes through the shown items once. Controls go to check,
 * which compares their place with the window and looks for a name; every item goes to cutShort,
 * which answers with a sentence about the fault or with an empty string. The failures are not
 * fatal, so one look can report several faults of a screen. The list at the end runs each walk for
 * two devices in five languages.
 */
#include "support/Gallery.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace {

/// The lowest that any control is: the rows of a selector's list.
constexpr double smallestTarget = 44;

// The types are matched by class name because Qt Quick keeps these classes in private headers.
// inherits accepts derived classes too, so a Button counts through QQuickAbstractButton.
bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField")
           || item->inherits("QQuickTextArea");
}

bool canScroll(const QQuickItem *item, const char *contentSize, const char *size)
{
    // The search goes on past an area that has nothing to scroll, so a list that fits inside a
    // longer page still counts. Content of 900 in a height of 640 scrolls; equal sizes do not.
    for (const QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (area->inherits("QQuickFlickable")
            && area->property(contentSize).toDouble() > area->property(size).toDouble())
            return true;
    }
    return false;
}

/// What keeps a shown text from being read whole: cut at its end, a word broken across two lines, or a line
/// that a field can show only in part. Empty when it reads whole.
QString cutShort(const QQuickItem *item)
{
    if (item->property("glyph").isValid())
        return {};
    const QString text = item->property("text").toString();
    const double room =
        item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
    if (item->inherits("QQuickText")) {
        if (item->property("truncated").toBool())
            return "It is cut short";
        // A wrap mode of 0 is Text.NoWrap, and a text on a single line has no break to judge.
        if (item->property("wrapMode").toInt() == 0 || item->property("lineCount").toInt() < 2)
            return {};
        // What lies between two places where a line may end must fit on one line.
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        // For "Preis senden" the pieces are "Preis " and "senden". If "senden" is 52 wide and the
        // room is 40, the word must have been split. Trimming takes off the space, which needs no
        // room at a line's end.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype from = 0, to = breaks.toNextBoundary(); to > 0;
             from = to, to = breaks.toNextBoundary()) {
            const QString piece = text.mid(from, to - from).trimmed();
            // The half pixel allows for rounding between these metrics and the layout.
            if (metrics.horizontalAdvance(piece) > room + 0.5)
                return "It breaks " + piece + " within itself";
        }
    } else if (item->inherits("QQuickTextInput") && item->property("readOnly").toBool()
               && item->property("contentWidth").toDouble() > room + 0.5) {
        return "It shows only part of its text";
    }
    return {};
}

} // namespace

// GoogleTest finds this through the type of its argument, so it has to stay in the namespace of
// Viewing.
void PrintTo(const Viewing &viewing, std::ostream *out)
{
    *out << viewing.device << '_' << viewing.language;
}

void Gallery::look(const QString &name)
{
    SCOPED_TRACE(name.toStdString());
    awaitPictures();
    screenshot(QString("%1-%2/%3").arg(GetParam().device, GetParam().language, name));
    for (QQuickItem *item : shownItems()) {
        if (isControl(item))
            check(item);
        if (const QString cut = cutShort(item); !cut.isEmpty())
            ADD_FAILURE() << qPrintable(item->objectName()) << " \""
                          << qPrintable(item->property("text").toString()) << "\": " << qPrintable(cut);
    }
}

void Gallery::check(QQuickItem *control)
{
    SCOPED_TRACE((control->objectName() + " " + texts(control).join('|')).toStdString());
    const QRectF box = control->mapRectToScene({{}, control->size()});
    // One pixel of grace on each side keeps rounded positions from failing.
    const QRectF room = QRectF({}, window().size()).adjusted(-1, -1, 1, 1);
    // Each direction is excused only by scrolling in that same direction: a control below the edge
    // is not in reach because some area scrolls sideways.
    EXPECT_TRUE((box.left() >= room.left() && box.right() <= room.right())
                || canScroll(control, "contentWidth", "width"))
        << "It lies beyond the side of the screen";
    EXPECT_TRUE((box.top() >= room.top() && box.bottom() <= room.bottom())
                || canScroll(control, "contentHeight", "height"))
        << "It lies above or below the screen";
    // The shorter side decides, so a button of 200 by 40 fails.
    EXPECT_GE(std::min(box.width(), box.height()), smallestTarget) << "It is too small to touch";

    // The interface can be null, which counts as having no name. A control with a text of its own
    // passes without one.
    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_FALSE(control->property("text").toString().isEmpty()
                 && (!accessible || accessible->text(QAccessible::Name).isEmpty()))
        << "It has no accessible name";
}

INSTANTIATE_TEST_SUITE_P(
    On, Gallery,
    testing::Values(Viewing{"phone", Driver::phone, "en_US"}, Viewing{"phone", Driver::phone, "de_DE"},
                    Viewing{"phone", Driver::phone, "fr_FR"}, Viewing{"phone", Driver::phone, "pt_BR"},
                    Viewing{"phone", Driver::phone, "es_ES"}, Viewing{"tablet", Driver::tablet, "en_US"},
                    Viewing{"tablet", Driver::tablet, "de_DE"}, Viewing{"tablet", Driver::tablet, "fr_FR"},
                    Viewing{"tablet", Driver::tablet, "pt_BR"}, Viewing{"tablet", Driver::tablet, "es_ES"}));
