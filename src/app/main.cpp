#include "app/Tamiro.h"
#include "platform/Device.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>

// Android is a Linux to Qt, but names its libraries otherwise.
#if defined(OLVAMO_PRELOAD_IMPORTS) && defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#define PRELOADS_IMPORTS
#endif

#ifdef PRELOADS_IMPORTS
#include <QLibrary>
#include <QThread>

#include <thread>

namespace {

/// The first layouts import modules whose libraries the engine would load, one after the other, only once it
/// reads them. Loaded on a thread of their own while the application object is made, they are there by then.
/// A library that is not found here is loaded as usual when imported. Only the build for Linux with Qt's
/// shared libraries asks for this, since it names them as they are called there.
std::jthread loadFirstImports()
{
    // Qt takes the first thread that asks for its own as the main one; a library's start-up code on the other
    // thread could otherwise be first.
    QThread::currentThread();
    return std::jthread([] {
        for (const char *name : {"Qt6QuickTemplates2", "Qt6QuickLayouts", "Qt6QmlWorkerScript"})
            QLibrary(name, 6).load();
    });
}

} // namespace
#endif

int main(int argc, char **argv)
{
#ifdef PRELOADS_IMPORTS
    std::jthread loading = loadFirstImports();
#endif
    QApplication application(argc, argv); // Qt Charts needs more than a QGuiApplication.
    QApplication::setApplicationName("olvamo");
    QApplication::setApplicationVersion(platform::getAppVersion());

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "Sales on the road: clients, catalogue, orders, visits and appointments.");
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption({"storage", "Keep the settings and the database in <DIR>.", "DIR"});
#ifdef PRELOADS_IMPORTS
    loading.join(); // before a request for the help or the version ends the program
#endif
    arguments.process(application);

    platform::device().openLink = QDesktopServices::openUrl;
    if (arguments.isSet("storage"))
        platform::device().storageDirectory = QDir(arguments.value("storage")).absolutePath();

    Tamiro tamiro({});
    return QApplication::exec();
}
