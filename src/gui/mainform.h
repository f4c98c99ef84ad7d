#pragma once
// frmMain: the one window. It only dispatches (tables A-D of shell/dispatch.h) and lays
// out; the start sequence is shell/restart.h, analyses are in the core (shell/reports.h).
#include "gui/busy.h"
#include "shell/reports.h"
#include "shell/restart.h"

#include <QHash>
#include <QPointer>
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QLineEdit;
class ReportView;
class ManualAction;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    // prompts: null for the real dialogs; tests pass a scripted fake (not owned).
    explicit MainForm(Prompts *prompts = nullptr, QWidget *parent = nullptr);
    ~MainForm() override;

    // `drawmancer FILE`: the start sequence takes FILE as if picked in the file dialog.
    void SetStartFile(const QString &path);
    // The start of the program (prHideAll, maximise, ReopenFile(1)). Runs once, at the first
    // activation (or first show); later calls do nothing.
    void StartUp();
    bool Started() const { return started_; }

    // ---- dispatch
    void MenuClick(const QString &menu);     // prMenuClick: table A
    void ButtonClick(const QString &button); // prOnButtonClick: table B
    void RefreshResults();                   // prRefreshResults: table D of the current mode
    void CheckBoxClick(const QString &check);
    // Runs a table's `runs`: a window action or a report; false when nothing is registered.
    bool Run(const QString &runs);
    using Action = std::function<void()>;
    // Window actions by name (CamelCase); later units register theirs (draws map, export, ...).
    void RegisterAction(const QString &name, Action action);

    int AnalysisMode() const { return shell_.State().analysisMode; }
    void SetAnalysisMode(int mode) { shell_.State().analysisMode = mode; }
    Shell &TheShell() { return shell_; }
    const ShellState &State() const { return shell_.State(); }

    // ---- layout
    void ArrangePanels();
    void HideAll();                          // prHideAll
    void ShowForecastControls(bool hide);
    QWidget *Panel(const QString &name) const;
    // Connects every named control under the central widget to its table (A-C, check box and
    // control events); controls already connected are skipped. Call after adding a panel.
    void WireControls();
    QWidget *Control(const QString &name) const; // any named widget of the window
    ReportView *ResultView() const { return resultView_; }

    // ---- reports and long work
    // The inputs of a report: lottery, language, next draw, available numbers (normalised and
    // written back into poleSharyEnable), control values.
    ControlValues CurrentValues() const;
    void RunReport(const ReportDef &def);
    // Reports that draw random numbers reseed from the clock; with a fixed seed S the k-th
    // reseed of each run takes S + k, as drawmancer-cli --seed S (tests compare the two).
    void SetReportSeed(std::optional<std::uint32_t> seed) { reportSeed_ = seed; }
    void ShowOutput(const AnalysisOutput &out);
    BusyState &Busy() { return busy_; }
    void SetBusy(QWidget *panel, bool busy) { busy_.SetBusy(panel, busy); }
    // Long work with progress and Cancel: the window stays painted and every command that
    // could start other work or replace the lottery is blocked until it returns. `work` gets a
    // ProgressFn to call at a coarse grain. Returns false when the user cancelled.
    bool RunLongWork(QWidget *panel, const QString &label, const std::function<void(const ProgressFn &)> &work);

signals:
    // The program ends (Exit, or a refused file name).
    void ExitRequested();

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void BuildMenu();
    void BuildPanels();
    void BuildDrawsPanel();
    void BuildAboutPanel();
    void BuildResultPanel();
    void RegisterShellActions();
    void ApplyLanguage();
    // Runs a shell operation that may run Restart, then shows the new state.
    void ShellCommand(const std::function<void()> &op);
    void ApplyState();
    void EndProgram();
    void ShowSettingsPanel();
    void SaveSettings();
    void SaveDrawsFile();
    void OnControlEvent(const QString &runs);

    std::unique_ptr<Prompts> ownPrompts_;
    Shell shell_;
    BusyState busy_;
    bool started_ = false;
    bool applyingState_ = false;
    bool ended_ = false;
    bool cancelRequested_ = false;
    QString startFile_;
    int appliedRestarts_ = 0;
    std::optional<std::uint32_t> reportSeed_;

    QWidget *central_ = nullptr;
    QHash<QString, QWidget *> panels_;
    mutable QHash<QString, QPointer<QWidget>> controlCache_;
    QHash<QString, QAction *> menuActions_;
    QHash<QString, Action> actions_;
    ReportView *resultView_ = nullptr;
    ManualAction *manual_ = nullptr; // Help > Manual (F1)
    QSpinBox *seNextTira_ = nullptr;
    QLineEdit *poleSharyEnable_ = nullptr;
    QPlainTextEdit *memo_ = nullptr;
    QPlainTextEdit *memoUp_ = nullptr;
};
