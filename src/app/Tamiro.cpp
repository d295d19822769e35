#include "app/Tamiro.h"

#include "Classes/Settings.h"
#include "app/RouteTable.h"
#include "components/controls/Glyphs.h"
#include "dao/GlobalDAO.h"
#include "views/Routes.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>

namespace {

/// While it imports a module, the engine's loading thread waits for this one to run a step of it; this runs
/// those steps, so that work done here while the layouts are read does not hold their reading up.
void answerLoading()
{
    QCoreApplication::sendPostedEvents();
}

/// Once in a process: each font added again is one more for every later search of a font to go through, and
/// adding one throws away every font already loaded.
///
/// The system's fonts are listed first. A face listed later under the same family and style takes the place
/// of the one listed before it, so the embedded faces win over copies the system may have of the same fonts;
/// else the system's copy could be picked, and some copies (a compressed web font) take several milliseconds
/// to open.
void useEmbeddedFonts()
{
    static const bool added = [] {
        QFontDatabase::families();
        answerLoading();
        for (QDirIterator fonts(":/fonts"); fonts.hasNext();) {
            QFontDatabase::addApplicationFont(fonts.next());
            answerLoading();
        }
        return true;
    }();
    Q_UNUSED(added);
    QGuiApplication::setFont(QFont("Inter"));
}

/// Opening a face, shaping the first text in each of its sizes and loading each letter's glyph in that size
/// are most of what laying text out takes at first. Done for the faces and sizes of the home menu (Theme's
/// titles, captions, button labels and icons), with the letters that its languages write, while the engine
/// reads the layouts, they are ready when the menu is built. Any other size is opened when it is drawn.
void openFirstFaces()
{
    struct Face
    {
        const char *family;
        int pixels;
        QFont::Weight weight;
        QString text;
    };
    static const bool opened = [] {
        QFontMetricsF(QGuiApplication::font()).horizontalAdvance("Olvamo");
        answerLoading();
        const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                "ÀÄÉàáãäçèéêíñóôõöúüß.,:;!?'()-";
        const QString icon = components::Glyphs::character("sync");
        for (const auto &[family, pixels, weight, text] :
             {Face{"Inter", 18, QFont::DemiBold, letters}, Face{"Inter", 13, QFont::Normal, letters},
              Face{"Inter", 15, QFont::Medium, letters}, Face{"Material Icons", 24, QFont::Normal, icon},
              Face{"Material Icons", 26, QFont::Normal, icon}}) {
            QFont font(family);
            font.setPixelSize(pixels);
            font.setWeight(weight);
            QFontMetricsF(font).horizontalAdvance(text);
            answerLoading();
        }
        return true;
    }();
    Q_UNUSED(opened);
}

} // namespace

Tamiro::Tamiro(const Options &options) : m_navigator(options.animated)
{
    // The engine reads the layouts of the window and of the home menu, with the modules they import, on a
    // thread of its own, while the settings and the fonts are made ready here. Building them then takes what
    // was read.
    m_engine.addImportPath("qrc:/qt/qml");
    const QUrl windowLayout("qrc:/qt/qml/Olvamo/Home/TamiroWindow.qml");
    const QQmlComponent windowRead(&m_engine, windowLayout, QQmlComponent::Asynchronous);
    const QQmlComponent homeRead(&m_engine, QUrl("qrc:/qt/qml/Olvamo/Home/TamiroHomeViewPage.qml"),
                                 QQmlComponent::Asynchronous);
    conf::load();
    // A whole-database exchange killed midway leaves its copy, its answer and its received file, each up to
    // the database's size.
    dao::GlobalDAO::removeLeftovers();
    QCoreApplication::installTranslator(&m_traducoes);
    addRoutes(m_navigator);
    useEmbeddedFonts();
    openFirstFaces();
    components::Navigator::listLayouts();

    QQmlComponent layout(&m_engine, windowLayout);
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
