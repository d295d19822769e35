#include "support/Gallery.h"

#include <QAccessible>

namespace {

/// The lowest that any control is: the rows of a selector's list.
constexpr double smallestTarget = 44;

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField")
           || item->inherits("QQuickTextArea");
}

bool canScroll(const QQuickItem *item, const char *contentSize, const char *size)
{
    for (const QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (area->inherits("QQuickFlickable")
            && area->property(contentSize).toDouble() > area->property(size).toDouble())
            return true;
    }
    return false;
}

} // namespace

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
    }
}

void Gallery::check(QQuickItem *control)
{
    SCOPED_TRACE((control->objectName() + " " + texts(control).join('|')).toStdString());
    const QRectF box = control->mapRectToScene({{}, control->size()});
    const QRectF room = QRectF({}, window().size()).adjusted(-1, -1, 1, 1);
    EXPECT_TRUE((box.left() >= room.left() && box.right() <= room.right())
                || canScroll(control, "contentWidth", "width"))
        << "It lies beyond the side of the screen";
    EXPECT_TRUE((box.top() >= room.top() && box.bottom() <= room.bottom())
                || canScroll(control, "contentHeight", "height"))
        << "It lies above or below the screen";
    EXPECT_GE(std::min(box.width(), box.height()), smallestTarget) << "It is too small to touch";

    const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_FALSE(control->property("text").toString().isEmpty()
                 && (!accessible || accessible->text(QAccessible::Name).isEmpty()))
        << "It has no accessible name";

    if (control->inherits("QQuickButton")) {
        for (const QQuickItem *label : control->findChildren<QQuickItem *>())
            EXPECT_FALSE(label->isVisible() && label->property("truncated").toBool())
                << "Its caption is cut short";
    }
}

INSTANTIATE_TEST_SUITE_P(
    On, Gallery,
    testing::Values(Viewing{"phone", Driver::phone, "en_US"}, Viewing{"phone", Driver::phone, "de_DE"},
                    Viewing{"phone", Driver::phone, "fr_FR"}, Viewing{"phone", Driver::phone, "pt_BR"},
                    Viewing{"phone", Driver::phone, "es_ES"}, Viewing{"tablet", Driver::tablet, "en_US"}));
