// drawmancer-cli: prints Drawmancer's reports on a terminal. Runs without a display.
#include "cli/cli.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    // Charts are drawn with widgets: with --chart the program runs a widget application on the
    // offscreen platform (unless another is chosen), still without a display.
    bool charts = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--chart") == 0 || std::strncmp(argv[i], "--chart=", 8) == 0) charts = true;
    std::unique_ptr<QCoreApplication> app;
    if (charts) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("drawmancer-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.13"));
    return RunCli(QCoreApplication::arguments());
}
