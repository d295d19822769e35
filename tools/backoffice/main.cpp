/*
 * Reads the command line, builds a back office server from one of two invented books, and serves
 * it until the event loop ends. Options are checked in full before the server exists, so a bad
 * value ends in the help text and a failing exit code. Settings that shape the answers are put in
 * place before the server listens.
 */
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
    const QCommandLineOption grown(
        "grow-database",
        "Give the whole database that was last sent back grown with free pages, in an answer just under this "
        "many bytes.",
        "bytes");
    // The keys serve twice, as the choices in the help text and as the check on the value given.
    // QMap sorts them, so the help lists line, pieces, section.
    const QMap<QString, backoffice::CellForm> forms = {{"line", backoffice::CellForm::OneLine},
                                                       {"section", backoffice::CellForm::OneSection},
                                                       {"pieces", backoffice::CellForm::Pieces}};
    const QCommandLineOption form("cell",
                                  "How the grown database's base64 lies in its answer: on one line, in one "
                                  "section of character data, or in pieces.",
                                  forms.keys().join('|'), "line");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("A stand-in for the company's back office, with invented data.");
    arguments.addHelpOption();
    arguments.addOptions({port, large, grown, form});
    arguments.process(application);

    // A failed conversion also returns 0, which is a valid port here, so only this flag tells "0"
    // from "abc" or 70000.
    bool isPort = false;
    const quint16 number = arguments.value(port).toUShort(&isPort);
    bool isSize = false;
    const qint64 size = arguments.value(grown).toLongLong(&isSize);
    // The size counts only when its option is set, as an absent option gives an empty text that
    // never converts.
    if (!isPort || (arguments.isSet(grown) && !isSize) || !forms.contains(arguments.value(form))
        || !arguments.positionalArguments().isEmpty())
        arguments.showHelp(EXIT_FAILURE);

    backoffice::Server server(arguments.isSet(large) ? backoffice::largeBook()
                                                     : backoffice::demonstrationBook());
    // Uploads are forgotten when the program ends, but devices keep their client codes: count on from the
    // clock.
    server.office.nextClient += int(QDateTime::currentSecsSinceEpoch() / 10 % 900'000);
    if (arguments.isSet(grown))
        server.always("ReceberBaseDados", backoffice::Grown{size, forms[arguments.value(form)]});
    if (!server.listen(number)) {
        std::cerr << "The stand-in back office cannot listen on port " << number
                  << ". Is another one, or some other program, using it?\n";
        return EXIT_FAILURE;
    }
    // The address is printed only after listening, since port 0 becomes a real number there.
    // std::endl flushes, so a program reading through a pipe gets the line at once.
    std::cout << "The stand-in back office is at " << server.address().toStdString() << std::endl;
    return application.exec();
}
