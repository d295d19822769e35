/*
 * Runs the benchmarks on Qt's offscreen platform, which has to be chosen before QApplication is
 * constructed, and returns failure when measureAll does.
 */
#include "Figures.h"

#include <QApplication>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return bench::measureAll() ? EXIT_SUCCESS : EXIT_FAILURE;
}
