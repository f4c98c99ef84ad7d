// drawmancer [FILE]: the window; FILE is opened as if it had been picked in the file dialog.
#include "gui/mainform.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drawmancer"));
    QApplication::setOrganizationName(QStringLiteral("Drawmancer"));
    MainForm w;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) w.SetStartFile(args.at(1));
    QObject::connect(&w, &MainForm::ExitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    w.show();
    return app.exec();
}
