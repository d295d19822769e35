#include <QGuiApplication>
#include <QQmlApplicationEngine>

/// The least that a Qt Quick program can do: the floor of the application's start.
int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 420; height: 760; visible: true }");
    return QGuiApplication::exec();
}
