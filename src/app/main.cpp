#include "app/Tamiro.h"
#include "platform/Device.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication application(argc, argv); // Qt Charts needs more than a QGuiApplication.
    QApplication::setApplicationName("olvamo");
    QApplication::setApplicationVersion(platform::getAppVersion());

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        "Sales on the road: clients, catalogue, orders, visits and appointments.");
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption({"storage", "Keep the settings and the database in <DIR>.", "DIR"});
    arguments.process(application);

    platform::device().openLink = QDesktopServices::openUrl;
    if (arguments.isSet("storage"))
        platform::device().storageDirectory = QDir(arguments.value("storage")).absolutePath();

    Tamiro tamiro({});
    return QApplication::exec();
}
