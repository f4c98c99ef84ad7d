/*
 * Sends the forecast's export table to the clipboard or to a file, through four actions registered
 * with the main form. Export takes a copy of the table and asks ExportRefusal whether the target
 * accepts a table of that size. It then either sets the clipboard text or hands over to
 * ExportToFile. ExportToFile proposes a name in StartFolder, asks through the replaceable save
 * dialog, remembers the chosen folder, writes the file and then tries to open it, naming the saved
 * file only when opening fails. The dialog and the opener are function members, so they can be
 * swapped.
 */
#include "gui/exportcontroller.h"

#include "gui/busy.h"
#include "gui/forecastcontroller.h"
#include "gui/mainform.h"
#include "shell/office/office_export.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

namespace {
QString DialogFilter(ExportTarget target, Lang lang)
{
    switch (target) {
    case ExportTarget::Excel: return Tr(lang, "Excel workbook (*.xlsx)", "Книга Excel (*.xlsx)");
    case ExportTarget::Word: return Tr(lang, "OpenDocument text (*.odt)", "Текст OpenDocument (*.odt)");
    case ExportTarget::Csv: return Tr(lang, "CSV file (*.csv)", "Файл CSV (*.csv)");
    // Clipboard never reaches the file dialog, because Export returns before ExportToFile; it
    // falls through only so every target yields a filter.
    case ExportTarget::Clipboard: break;
    }
    return Tr(lang, "Text file (*.txt)", "Текстовый файл (*.txt)");
}
} // namespace

ExportController::ExportController(MainForm &form, ForecastController &forecast)
    : QObject(&form), form_(form), forecast_(forecast)
{
    setObjectName(QStringLiteral("ExportController"));
    form_.RegisterAction(QStringLiteral("ExportClipboard"), [this] { Export(ExportTarget::Clipboard); });
    form_.RegisterAction(QStringLiteral("ExportExcel"), [this] { Export(ExportTarget::Excel); });
    form_.RegisterAction(QStringLiteral("ExportWord"), [this] { Export(ExportTarget::Word); });
    form_.RegisterAction(QStringLiteral("ExportCsv"), [this] { Export(ExportTarget::Csv); });
    saveDialog_ = [this](const QString &caption, const QString &proposed, const QString &filter,
                         const QString &suffix) {
        QFileDialog dlg(&form_, caption);
        dlg.setObjectName(QStringLiteral("SaveDialogExport"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setNameFilter(filter);
        // With a default suffix, a name typed without an extension gets the target's suffix.
        dlg.setDefaultSuffix(suffix);
        // The proposed path is split, so "Documents/Forecast.xlsx" opens the dialog in Documents
        // with "Forecast.xlsx" filled in.
        dlg.setDirectory(QFileInfo(proposed).absolutePath());
        dlg.selectFile(QFileInfo(proposed).fileName());
        if (dlg.exec() != QDialog::Accepted) return QString();
        const QStringList files = dlg.selectedFiles();
        // An accepted dialog with no selected file also returns empty, which is treated as a
        // cancel.
        return files.isEmpty() ? QString() : files.first();
    };
    // openUrl returns false when no application can open the file, which triggers the saved-file
    // message.
    openFile_ = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

QString ExportController::StartFolder() const
{
    // If the last folder has been deleted since it was used, the dialog falls back to Documents,
    // then to the home folder.
    if (!lastFolder_.isEmpty() && QDir(lastFolder_).exists()) return lastFolder_;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QDir(docs).exists()) return docs;
    return QDir::homePath();
}

void ExportController::Export(ExportTarget target)
{
    const Lang lang = form_.State().lang;
    // A copy: the export never changes the forecast's table.
    const iArray2D table = forecast_.Prognoz().ExportTable();
    const QString refusal = ExportRefusal(qint64(table.size()), target, lang);
    // A non-empty refusal is shown and nothing is exported.
    if (!refusal.isEmpty()) {
        form_.TheShell().Ask().Message(refusal);
        return;
    }
    if (target != ExportTarget::Clipboard) {
        ExportToFile(target, table);
        return;
    }
    {
        // The inner braces end the busy state before the confirmation message appears.
        BusyGuard busy(form_.Busy(), nullptr);
        QGuiApplication::clipboard()->setText(ExportClipboardText(table));
    }
    form_.TheShell().Ask().Message(ExportClipboardDoneMessage(lang));
}

void ExportController::ExportToFile(ExportTarget target, const iArray2D &table)
{
    const Lang lang = form_.State().lang;
    const QString proposed =
        QDir(StartFolder()).filePath(ExportDefaultFileName(forecast_.Prognoz().NextTira, target, lang));
    const QString path = saveDialog_(Tr(lang, "Export", "Экспорт"), proposed, DialogFilter(target, lang),
                                     ExportSuffix(target));
    if (path.isEmpty()) return; // cancelled
    // The folder is remembered before the write, so a failed write still makes the next dialog
    // start there.
    lastFolder_ = QFileInfo(path).absolutePath();
    QString error;
    {
        BusyGuard busy(form_.Busy(), nullptr);
        // An empty error string means the file was written.
        error = WriteExportFile(path, table, target);
    }
    if (!error.isEmpty()) {
        form_.TheShell().Ask().Message(ExportWriteFailedMessage(error, lang));
        return;
    }
    if (!openFile_(path)) form_.TheShell().Ask().Message(ExportSavedMessage(QDir::toNativeSeparators(path), lang));
}
