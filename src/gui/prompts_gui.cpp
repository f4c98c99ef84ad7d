/*
 * Implements the window's Prompts with modal Qt dialogs parented to parent_. It provides a plain
 * OK message box, the English/Russian question, and open and save dialogs that start in the folder
 * of the file stored under the setting Reopen01. Each dialog gets a fixed objectName so it can be
 * found by name. A cancelled file dialog gives an empty string.
 */
#include "gui/prompts_gui.h"

#include "shell/settings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The folder of the current slot-1 file, for the dialogs to start in.
QString StartFolder()
{
    const QString slot = ReadSetting(QStringLiteral("Reopen01"));
    if (!slot.isEmpty()) {
        const QFileInfo info(slot);
        // An empty setting or a folder that no longer exists gives an empty string, which leaves
        // the start folder to QFileDialog.
        if (info.dir().exists()) return info.absolutePath();
    }
    return QString();
}
} // namespace

void GuiPrompts::Message(const QString &text)
{
    QMessageBox box(parent_);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(QStringLiteral("Drawmancer"));
    box.setIcon(QMessageBox::NoIcon);
    QString shown = text;
    // CR LF is replaced first, then a lone CR. This way "a\r\nb" becomes "a\nb" and not "a\n\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString GuiPrompts::AskLanguage()
{
    QMessageBox box(parent_);
    box.setObjectName(QStringLiteral("LanguageBox"));
    box.setWindowTitle(QStringLiteral("Drawmancer"));
    box.setIcon(QMessageBox::NoIcon);
    box.setText(QStringLiteral("Select your language:\nВыберите язык:"));
    QPushButton *eng = box.addButton(QStringLiteral("English"), QMessageBox::AcceptRole);
    QPushButton *rus = box.addButton(QStringLiteral("Русский"), QMessageBox::RejectRole);
    eng->setObjectName(QStringLiteral("btnEnglish"));
    rus->setObjectName(QStringLiteral("btnRussian"));
    box.setDefaultButton(eng);
    box.setEscapeButton(rus); // Esc and the close box choose Russian
    box.exec();
    // Any way of closing the box other than the English button gives "rus".
    return box.clickedButton() == eng ? QStringLiteral("eng") : QStringLiteral("rus");
}

QString GuiPrompts::OpenFileName(Lang lang)
{
    QFileDialog dlg(parent_, Tr(lang, "Open", "Открыть"), StartFolder());
    dlg.setObjectName(QStringLiteral("OpenDialogLoadFile"));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::AnyFile); // a name that does not exist yet may be typed
    if (dlg.exec() != QDialog::Accepted) return QString();
    const QStringList files = dlg.selectedFiles();
    // selectedFiles is checked before first(), so an accepted dialog with no file still gives an
    // empty string.
    return files.isEmpty() ? QString() : files.first();
}

QString GuiPrompts::SaveFileName(Lang lang)
{
    QFileDialog dlg(parent_, Tr(lang, "Save As", "Сохранить как"), StartFolder());
    dlg.setObjectName(QStringLiteral("SaveDialogSaveFile"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (dlg.exec() != QDialog::Accepted) return QString();
    const QStringList files = dlg.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}
