#include "Figures.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const QCoreApplication application(argc, argv);
    return bench::measureAll() ? EXIT_SUCCESS : EXIT_FAILURE;
}
