/*
 * Adds a Help menu item with an application-wide F1 shortcut that opens the PDF manual through the
 * desktop. When the manual cannot be found, or no application opens it, Open reports this through
 * the given message callback. Relabel stores the language, and Open's messages use it.
 */
#include "gui/manualaction.h"

#include "shell/manual.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeySequence>
#include <QMenu>
#include <QUrl>

ManualAction::ManualAction(QMenu *help, QWidget *window, std::function<void(const QString &)> message)
    : QObject(window), message_(std::move(message))
{
    openFile = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    action_ = new QAction(window);
    action_->setObjectName(QStringLiteral("menuManual"));
    action_->setShortcut(QKeySequence(Qt::Key_F1));
    action_->setShortcutContext(Qt::ApplicationShortcut);
    const QList<QAction *> items = help->actions();
    // If the menu is empty the item is appended; otherwise it goes before the first item, so it
    // always heads the menu.
    help->insertAction(items.isEmpty() ? nullptr : items.first(), action_);
    connect(action_, &QAction::triggered, this, &ManualAction::Open);
    Relabel(Lang::Eng);
}

void ManualAction::Relabel(Lang lang)
{
    lang_ = lang;
    action_->setText(Tr(lang, "Manual", "Руководство"));
}

void ManualAction::Open()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString path = FindManual(appDir);
    if (path.isEmpty()) {
        // The message lists every place searched, one per line.
        message_(Tr(lang_, "The manual \"%1\" is not found. It was looked for in:\r%2",
                    "Руководство \"%1\" не найдено. Оно искалось в:\r%2")
                     .arg(QString::fromUtf8(ManualFileName), ManualPlaces(appDir).join(QLatin1Char('\r'))));
        return;
    }
    if (!openFile(path))
        message_(Tr(lang_, "No application could open the manual \"%1\".",
                    "Ни одно приложение не смогло открыть руководство \"%1\".")
                     .arg(path));
}
