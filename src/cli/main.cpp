// drawmancer-cli: prints Drawmancer's reports on a terminal. Runs without a display.
#include "cli/cli.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

namespace {
// Commands that paint a picture (drawsmap) need fonts, which Qt keeps in its GUI application;
// charts (--chart) are drawn with widgets. Both run on the "offscreen" platform (unless another
// is chosen), so no display is needed; every other command stays a plain console application.
// An argument that merely equals a name only costs the GUI start.
bool PaintsPicture(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "drawsmap") == 0) return true;
    return false;
}
bool DrawsCharts(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--chart") == 0 || std::strncmp(argv[i], "--chart=", 8) == 0) return true;
    return false;
}

// The offscreen platform asks for a runtime folder only to warn when none is set (as under a
// plain ssh login or in a container); the command line has no use for one, and its standard
// error is for its own messages. Every other message passes on.
QtMessageHandler previousHandler = nullptr;
void QuietRuntimeDirWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (previousHandler) previousHandler(type, context, message);
}
} // namespace

int main(int argc, char **argv)
{
    const bool charts = DrawsCharts(argc, argv);
    const bool picture = PaintsPicture(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (charts || picture) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        previousHandler = qInstallMessageHandler(QuietRuntimeDirWarning);
        if (charts) app = std::make_unique<QApplication>(argc, argv);
        else app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("drawmancer-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.13"));
    return RunCli(QCoreApplication::arguments());
}
