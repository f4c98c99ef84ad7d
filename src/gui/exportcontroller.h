#pragma once
// The export in the window: the File menu's Export items (clipboard, Excel, Word, CSV) send the
// export table of the forecast (the table it showed last) to the clipboard or to a file. A file
// target asks where to save (a save dialog proposing "Forecast draw N.xlsx" in the Documents
// folder), writes the file atomically and opens it with the desktop's application for its type;
// when there is none, a message names the saved file. Cancel in the dialog does nothing; a
// failed write shows the system's error text and leaves no partial file.
#include "shell/export.h"

#include <QObject>
#include <QString>
#include <functional>

class MainForm;
class ForecastController;

class ExportController : public QObject {
    Q_OBJECT
public:
    // Registers the actions ExportClipboard, ExportExcel, ExportWord and ExportCsv with `form`;
    // a child of `form`.
    ExportController(MainForm &form, ForecastController &forecast);

    void Export(ExportTarget target);

    // The save dialog: gets the dialog's caption, the proposed path, the name filter and the
    // default suffix, returns the chosen path (empty when cancelled). A file dialog by default;
    // tests replace it.
    using SaveDialogFn = std::function<QString(const QString &caption, const QString &proposed,
                                               const QString &filter, const QString &suffix)>;
    void SetSaveDialog(SaveDialogFn fn) { saveDialog_ = std::move(fn); }
    // Opens a written file with the desktop's application; false when none could. Tests
    // replace it.
    using OpenFileFn = std::function<bool(const QString &path)>;
    void SetFileOpener(OpenFileFn fn) { openFile_ = std::move(fn); }

    // The folder the save dialog starts in: the last one used in this session, else Documents.
    QString StartFolder() const;

private:
    void ExportToFile(ExportTarget target, const iArray2D &table);

    MainForm &form_;
    ForecastController &forecast_;
    SaveDialogFn saveDialog_;
    OpenFileFn openFile_;
    QString lastFolder_;
};
