// drawmancer-cli: prints Drawmancer's reports on a terminal. Runs without a display.
#include "cli/cli.h"
#include "cli/cli_checks.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    GuardStandardDescriptors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("drawmancer-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.13"));
    return RunCli(QCoreApplication::arguments());
}
