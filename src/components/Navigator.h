#pragma once

#include "components/Guarded.h"
#include "components/Route.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQuickItem;

namespace components {

class Popup;
class Screen;
class View;

/// The stack of routes and the open pop-ups. Only the top route has a screen, built anew each time the route
/// comes to the top; the device's keys and turns go to the top pop-up or else to that screen.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application")
    Q_PROPERTY(int keyboardHeight MEMBER m_keyboardHeight NOTIFY keyboardChanged)
    Q_PROPERTY(bool animated READ isAnimated CONSTANT)

public:
    explicit Navigator(bool animated);

    /// Says which screen a route leads to. It is built from the navigator and, if the route has any, its
    /// data: taken as `Data &`, a change is still there when the screen is built again.
    template <typename ScreenType, typename Data>
    void add(Route<Data> route)
    {
        m_builders[route.name] = [this](void *data) -> Screen * {
            if constexpr (std::is_same_v<Data, std::monostate>)
                return new Guarded<ScreenType>(*this);
            else
                return new Guarded<ScreenType>(*this, *static_cast<Data *>(data));
        };
    }

    /// Starts showing screens in this item, which has a function `show(page, backwards)`. Once its window has
    /// drawn its first frame, the engine reads every layout in the background.
    void attach(QQuickItem *stage);
    /// Lists the layouts that the modules hold, as the first screen shown would: done while the engine reads
    /// the first layouts, it is not waited for then.
    static void listLayouts();
    /// Whether layouts are still to be read: until then, a screen or a pop-up opened for the first time may
    /// wait for the engine to read its layout.
    bool isReadingLayouts() const { return !m_layoutsRead; }
    /// Destroys every layout and view, which must not outlive the window.
    void detach();

    template <typename Data>
    void push(Route<Data> route, std::type_identity_t<Data> data = {})
    {
        enter({route.name, std::make_shared<Data>(std::move(data))}, m_stack.size());
    }

    template <typename Data>
    void replace(Route<Data> route, std::type_identity_t<Data> data = {})
    {
        enter({route.name, std::make_shared<Data>(std::move(data))}, m_stack.size() - 1);
    }

    /// Leaves the top screen, unless it is the first.
    void pop();
    /// The BACK key.
    void back();

    Screen *screen() const;
    Popup *topPopup() const;
    /// The names of the routes, the first screen's first.
    QStringList routes() const;

    void open(Popup *popup);
    void remove(Popup *popup);

    /// Runs an action that may throw. After an error it shows the text of `failureKey` and returns false.
    bool attempt(const std::function<void()> &action, const char *failureKey = "trad.ErroDados");

    bool isAnimated() const { return m_animated; }
    bool isKeyboardShown() const { return m_keyboardHeight > 0; }
    void setKeyboardHeight(int height);

signals:
    void keyboardChanged();

protected:
    bool eventFilter(QObject *window, QEvent *event) override;

private:
    struct Entry
    {
        QString route;
        std::shared_ptr<void> data;
    };

    /// Makes `entry` the top of the stack, above the `depth` entries that stay.
    bool enter(Entry entry, qsizetype depth, bool backwards = false);
    void createLayout(View *view, const char *suffix, QVariantMap properties);
    /// Has the engine read the next layout not yet read, on its loading thread.
    void readNextLayout();
    /// Cancels what a turn of the device closes, when `landscape` differs from what it was.
    void followOrientation(bool landscape);
    /// Whether the device's turns come from its screen rather than from the window's shape.
    static bool followsScreen();

    QHash<QString, std::function<Screen *(void *)>> m_builders;
    QList<Entry> m_stack;
    QPointer<Screen> m_screen;
    QList<Popup *> m_popups;
    QQuickItem *m_stage = nullptr;
    /// The layouts that the engine is yet to read in the background.
    QList<QUrl> m_unread;
    bool m_layoutsRead = false;
    bool m_animated;
    bool m_landscape = false;
    int m_keyboardHeight = 0;
};

} // namespace components
