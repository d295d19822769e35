#include "components/Navigator.h"

#include "Classes/Traducoes.h"
#include "components/Screen.h"
#include "components/popups/Alerta.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>

namespace components {
namespace {

/// A folder of the built-in files, whose entries QResource names without making a QFileInfo of each.
class ResourceFolder : public QResource
{
public:
    using QResource::children;
    using QResource::QResource;
};

/// The layouts of every module, by file name. The modules' files are listed once: looking for a layout in
/// each module in turn took most of a millisecond for every screen.
const QHash<QString, QUrl> &builtInLayouts()
{
    static const QHash<QString, QUrl> layouts = [] {
        const QString modules = ":/qt/qml/Olvamo/";
        QHash<QString, QUrl> found;
        for (const QString &module : ResourceFolder(modules).children()) {
            for (const QString &file : ResourceFolder(modules + module).children()) {
                if (file.endsWith(".qml") && !found.contains(file))
                    found.insert(file, QUrl("qrc" + modules + module + '/' + file));
            }
        }
        return found;
    }();
    return layouts;
}

/// A view's layout is named after its class, in whichever of our modules holds it.
QUrl findLayout(const View &view, const char *suffix)
{
    const QString file = view.name() + suffix + ".qml";
    const QHash<QString, QUrl> &layouts = builtInLayouts();
    const auto layout = layouts.constFind(file);
    if (layout == layouts.constEnd())
        qFatal("%s is not built in", qPrintable(file));
    return *layout;
}

bool isLayout(const QString &file)
{
    return file.endsWith("Page.qml") || file.endsWith("Box.qml");
}

/// What ENTER does, except in a text of several lines.
bool moveFocusOn(QQuickItem *focused)
{
    if (!focused || focused->inherits("QQuickTextEdit"))
        return false;
    focused->nextItemInFocusChain()->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

bool isLandscape(Qt::ScreenOrientation orientation)
{
    return orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
}

} // namespace

Navigator::Navigator(bool animated) : m_animated(animated)
{
    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    const auto follow = [this, keyboard] {
        setKeyboardHeight(keyboard->isVisible() ? int(keyboard->keyboardRectangle().height()) : 0);
    };
    connect(keyboard, &QInputMethod::visibleChanged, this, follow);
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, follow);
}

void Navigator::attach(QQuickItem *stage)
{
    m_stage = stage;
    QQuickWindow *window = stage->window();
    m_landscape = window->width() > window->height();
    window->installEventFilter(this);
    // Reading a layout, with the files and modules that it takes, is a good part of opening a screen for
    // the first time: a long order's editor waited longer for its reading than for its building. The list is
    // made after the first frame too, which it would only delay.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            for (const auto &[file, url] : builtInLayouts().asKeyValueRange()) {
                if (isLayout(file))
                    m_unread << url;
            }
            std::sort(m_unread.begin(), m_unread.end());
            readNextLayout();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (followsScreen()) {
        QScreen *screen = window->screen();
        m_landscape = isLandscape(screen->orientation());
        connect(screen, &QScreen::orientationChanged, this,
                [this](Qt::ScreenOrientation orientation) { followOrientation(isLandscape(orientation)); });
    }
}

void Navigator::listLayouts()
{
    builtInLayouts();
}

void Navigator::detach()
{
    for (Popup *popup : std::exchange(m_popups, {}))
        popup->m_open = false;
    qDeleteAll(QObjectList(children()));
}

void Navigator::pop()
{
    // A screen that can no longer be built is passed over, so that going back always arrives somewhere.
    for (qsizetype depth = m_stack.size() - 2; depth >= 0; --depth) {
        if (enter(m_stack[depth], depth, true))
            return;
    }
}

void Navigator::back()
{
    attempt([this] {
        if (Popup *popup = topPopup())
            popup->back();
        else
            m_screen->back();
    });
}

Screen *Navigator::screen() const
{
    return m_screen;
}

Popup *Navigator::topPopup() const
{
    return m_popups.isEmpty() ? nullptr : m_popups.last();
}

QStringList Navigator::routes() const
{
    QStringList names;
    for (const Entry &entry : m_stack)
        names << entry.route;
    return names;
}

bool Navigator::enter(Entry entry, qsizetype depth, bool backwards)
{
    const auto build = m_builders.value(entry.route);
    if (!build) {
        qWarning("No screen for the route %s", qPrintable(entry.route));
        return false;
    }

    const QList<Popup *> oldPopups = m_popups;
    Screen *screen = nullptr;
    if (!attempt([&] { screen = build(entry.data.get()); }))
        return false;
    screen->m_data = entry.data;
    m_stack.resize(depth);
    m_stack << std::move(entry);

    for (Popup *popup : oldPopups) {
        if (!popup->outlivesScreen())
            remove(popup);
    }
    if (Screen *previous = std::exchange(m_screen, screen))
        attempt([&] { previous->left(); });

    createLayout(screen, "Page", {{"screen", QVariant::fromValue(screen)}});
    QMetaObject::invokeMethod(m_stage, "show",
                              Q_ARG(QQuickItem *, qobject_cast<QQuickItem *>(screen->layout())),
                              Q_ARG(bool, backwards));
    attempt([&] { screen->creationComplete(); });
    return true;
}

void Navigator::open(Popup *popup)
{
    const int z = topPopup() ? topPopup()->layout()->property("z").toInt() + 1 : 0;
    createLayout(popup, "Box", {{"popup", QVariant::fromValue(popup)}, {"z", z}});
    popup->m_open = true;
    m_popups << popup;
    QMetaObject::invokeMethod(popup->layout(), "open");
    attempt([&] { popup->creationComplete(); });
}

void Navigator::remove(Popup *popup)
{
    if (!m_popups.removeOne(popup))
        return;
    popup->m_open = false;
    popup->left();
    QMetaObject::invokeMethod(popup->layout(), "dismiss");
    for (Popup *other : QList(m_popups)) {
        if (other->m_owner == popup && !other->outlivesScreen())
            remove(other);
    }
}

void Navigator::createLayout(View *view, const char *suffix, QVariantMap properties)
{
    properties["view"] = QVariant::fromValue(view);
    properties["parent"] = QVariant::fromValue(m_stage);
    QQmlComponent component(qmlEngine(m_stage), findLayout(*view, suffix));
    QObject *layout = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!layout)
        qFatal("%s", qPrintable(component.errorString()));

    // A layout lingers while it slides or fades out, and is then discarded. It owns its view, which
    // therefore lives for as long as a binding can read it.
    layout->setParent(this);
    view->setParent(layout);
}

void Navigator::readNextLayout()
{
    // One at a time, so that a layout wanted meanwhile waits for one more at most. The components keep what
    // was read; one that fails is reported when its layout is first built.
    while (!m_unread.isEmpty()) {
        auto *read =
            new QQmlComponent(qmlEngine(m_stage), m_unread.takeFirst(), QQmlComponent::Asynchronous, this);
        if (read->isLoading()) {
            connect(read, &QQmlComponent::statusChanged, this, &Navigator::readNextLayout,
                    Qt::SingleShotConnection);
            return;
        }
    }
    m_layoutsRead = true;
}

bool Navigator::attempt(const std::function<void()> &action, const char *failureKey)
{
    try {
        action();
        return true;
    } catch (const std::exception &error) {
        const QString trouble = storeTrouble(error);
        const QString message = trouble.isEmpty() ? Traduz(failureKey) : Traduz(failureKey) + '\n' + trouble;
        const auto *shown = qobject_cast<Alerta *>(topPopup());
        if (!shown || shown->msg() != message)
            open(new Guarded<Alerta>(*this, message));
        return false;
    }
}

bool Navigator::followsScreen()
{
    // Where the screen itself turns, it says so; a desktop's screen stays as it is while windows change.
    static const bool turning = QStringList{"android", "ios"}.contains(QGuiApplication::platformName());
    return turning;
}

void Navigator::setKeyboardHeight(int height)
{
    if (std::exchange(m_keyboardHeight, height) != height)
        emit keyboardChanged();
}

bool Navigator::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize && !followsScreen()) {
        // A window that only grows shorter or taller, as for a keyboard, has not been turned.
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (resize->size().width() != resize->oldSize().width())
            followOrientation(resize->size().width() > resize->size().height());
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;

    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return event->type() == QEvent::KeyPress && moveFocusOn(m_stage->window()->activeFocusItem());
    if (key->key() != Qt::Key_Back && key->key() != Qt::Key_Escape)
        return false;
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        back();
    event->accept();
    return true;
}

void Navigator::followOrientation(bool landscape)
{
    if (std::exchange(m_landscape, landscape) == landscape)
        return;
    const QList<Popup *> popups = m_popups;
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if ((*popup)->closesOnTurn())
            attempt([&] { (*popup)->cancel(); });
    }
}

} // namespace components
