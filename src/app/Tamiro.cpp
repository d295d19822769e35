#include "app/Tamiro.h"

#include "Classes/SettingsLoader.h"
#include "app/RouteTable.h"
#include "views/Routes.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>

namespace {

/// Once in a process: each font added again is one more for every later search of a font to go through, and
/// adding one throws away every font already loaded.
void useEmbeddedFonts()
{
    static const bool added = [] {
        for (QDirIterator fonts(":/fonts"); fonts.hasNext();)
            QFontDatabase::addApplicationFont(fonts.next());
        return true;
    }();
    Q_UNUSED(added);
    QGuiApplication::setFont(QFont("Inter"));
}

} // namespace

Tamiro::Tamiro(const Options &options) : m_navigator(options.animated)
{
    loadSettings();
    useEmbeddedFonts();
    QCoreApplication::installTranslator(&m_traducoes);
    addRoutes(m_navigator);

    m_engine.addImportPath("qrc:/qt/qml");
    QQmlComponent layout(&m_engine, QUrl("qrc:/qt/qml/Olvamo/Home/TamiroWindow.qml"));
    m_window.reset(qobject_cast<QQuickWindow *>(layout.createWithInitialProperties({
        {"navigator", QVariant::fromValue(&m_navigator)},
        {"width", options.size.width()},
        {"height", options.size.height()},
    })));
    if (!m_window)
        qFatal("%s", qPrintable(layout.errorString()));

    m_navigator.attach(m_window->findChild<QQuickItem *>("stage"));
    m_navigator.push(routes::TamiroHomeView);
    m_window->show();
}
