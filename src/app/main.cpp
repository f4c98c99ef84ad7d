// drawmancer [FILE]: the window; FILE is opened as if it had been picked in the file dialog.
#include "gui/appicon.h"
#include "gui/mainform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drawmancer"));
    QApplication::setOrganizationName(QStringLiteral("Drawmancer"));
    // This version string is what --version prints in parser.process below.
    QApplication::setApplicationVersion(QStringLiteral(DRAWMANCER_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.drawmancer.Drawmancer"));
    QApplication::setWindowIcon(AppIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Statistics and filtered forecasts for K-of-N number lotteries. Opens FILE, or the draws\n"
        "file used last, in the Drawmancer window. drawmancer-cli prints the reports on a terminal."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The draws file to open; its name gives K and N (6x45.txt)."),
                                 QStringLiteral("[FILE]"));
    parser.process(app); // --help and --version print and exit here; an unknown option is an error
    const QStringList files = parser.positionalArguments();
    // More than one positional argument prints the message and the full help text to standard
    // error and exits with status 2, without opening a window.
    if (files.size() > 1) {
        std::fputs(qPrintable(QStringLiteral("drawmancer: one FILE at most\n") + parser.helpText()), stderr);
        return 2;
    }

    MainForm w;
    // The file is handed over before show(), so it is in place when the window first appears.
    if (!files.isEmpty()) w.SetStartFile(files.first());
    // Queued: the quit is carried out by the event loop, so a request emitted before app.exec()
    // starts still takes effect once the loop runs.
    QObject::connect(&w, &MainForm::ExitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    w.show();
    return app.exec();
}
