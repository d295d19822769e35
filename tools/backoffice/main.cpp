#include "backoffice/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include <iostream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);

    const QCommandLineOption port("port", "The loopback port to listen on; 0 takes a free one.", "number",
                                  "8642");
    const QCommandLineOption large("large", "Serve the large book: 5,000 clients and 20,000 articles.");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("A stand-in for the company's back office, with invented data.");
    arguments.addHelpOption();
    arguments.addOptions({port, large});
    arguments.process(application);

    bool isPort = false;
    const quint16 number = arguments.value(port).toUShort(&isPort);
    if (!isPort || !arguments.positionalArguments().isEmpty())
        arguments.showHelp(EXIT_FAILURE);

    backoffice::Server server(arguments.isSet(large) ? backoffice::largeBook()
                                                     : backoffice::demonstrationBook());
    // Uploads are forgotten when the program ends, but devices keep their client codes: count on from the
    // clock.
    server.office.nextClient += int(QDateTime::currentSecsSinceEpoch() / 10 % 900'000);
    if (!server.listen(number)) {
        std::cerr << "The stand-in back office cannot listen on port " << number
                  << ". Is another one, or some other program, using it?\n";
        return EXIT_FAILURE;
    }
    std::cout << "The stand-in back office is at " << server.address().toStdString() << std::endl;
    return application.exec();
}
