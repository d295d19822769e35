#pragma once

#include "app/Tamiro.h"

class QPointingDevice;

/// Runs the real application and works it as a representative would: by touching and typing.
///
/// A control is named by its `objectName` and looked for among the visible ones of the top pop-up, or of the
/// screen when there is none; "grpTeclado/butUm" looks inside another. What cannot be done throws.
class Driver
{
public:
    static constexpr QSize phone{360, 640};
    static constexpr QSize tablet{1024, 768};

    void start(QSize size = phone, bool animated = false);
    void stop() { m_app.reset(); }
    components::Navigator &navigator() { return m_app->navigator(); }
    QQuickWindow &window() { return m_app->window(); }

    /// Opens a screen directly, above the present one.
    template <typename Data>
    void open(components::Route<Data> route, std::type_identity_t<Data> data = {})
    {
        navigator().push(route, std::move(data));
        settle();
    }

    /// Scrolls to the control if need be. A disabled or covered control gets the touch, or not, as it would.
    void tap(const QString &name, int times = 1);
    void tap(QQuickItem *item);
    void tapAt(QPoint point);
    void tapRow(const QString &list, int row);
    /// Taps the first row in which some text is exactly `text`.
    void tapRow(const QString &list, const QString &text);
    /// Opens a selector and taps one of its entries.
    void choose(const QString &combo, const QString &entry);
    /// Taps a field and types over what it holds.
    void type(const QString &name, const QString &text);
    /// Types into the field that has the focus.
    void typeOn(const QString &text);
    void swipe(const QString &name, QPoint distance);
    void press(Qt::Key key);
    void back() { press(Qt::Key_Back); }
    void resize(QSize size);
    void turn() { resize(window().size().transposed()); }

    QString screen();
    /// The class name of the top pop-up; empty when there is none.
    QString popup();
    /// The text of the `Alerta` or `Alert` on top; empty when there is none.
    QString message();

    QQuickItem *control(const QString &name);
    bool isShown(const QString &name) { return find(name) != nullptr; }
    QString text(const QString &name);
    /// Every text that shows inside a control, icons apart.
    QStringList texts(const QString &name) { return texts(control(name)); }
    static QStringList texts(QQuickItem *item);
    int rowCount(const QString &list);
    /// Scrolls to a row.
    QQuickItem *row(const QString &list, int row);
    QStringList rowTexts(const QString &list, int index) { return texts(row(list, index)); }
    /// The texts on show that are cut short.
    QStringList cutTexts();

    /// Lets the events that are due happen and the layouts take their places; and, while `finishMoves` is
    /// set, the screens end their slides and the pop-ups their fades, so that a touch that follows meets
    /// them at rest.
    void settle();
    bool finishMoves = false;
    /// Waits until the article pictures on show have been decoded and drawn.
    void awaitPictures();
    /// Waits until the engine has read every layout in the background, as it has by the time a
    /// representative first touches the home menu.
    void awaitLayouts();

protected:
    /// The top pop-up's or the screen's visible items, each before its children.
    QList<QQuickItem *> shownItems();

private:
    bool isMoving();
    QQuickItem *topItem();
    QQuickItem *find(const QString &name);

    std::unique_ptr<Tamiro> m_app;
};
