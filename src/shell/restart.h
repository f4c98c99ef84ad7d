#pragma once
// The start sequence as core logic: Restart, ReopenFile, SwitchLanguage, the Settings
// panel's Save/Cancel and SaveDrawsFile, over the settings store and a small prompt
// interface. The window implements the prompts with message boxes and file dialogs and copies
// the resulting ShellState into its widgets; tests implement them with a scripted fake.
#include "common/lottery.h"
#include "common/types.h"
#include "forecast/bonus_table.h"
#include "shell/panels.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// User prompts. Every call is modal and returns when the user has answered.
class Prompts {
public:
    virtual ~Prompts() = default;
    // A plain message box with one OK button; sentences are joined by "\r".
    virtual void Message(const QString &text) = 0;
    // The two-button language question (AskLanguage): "eng" or "rus" ("Русский", Esc and the
    // close box give "rus").
    virtual QString AskLanguage() = 0;
    // The open-file dialog (no filter; a name that does not exist yet may be typed). Empty when
    // cancelled.
    virtual QString OpenFileName(Lang lang) = 0;
    // The save-file dialog of SaveDrawsFile (no filter). Empty when cancelled.
    virtual QString SaveFileName(Lang lang) = 0;
};

// Everything Restart rebuilds, ready for the window to show.
struct ShellState {
    QString languageCode;               // as read from the store ("rus" / "eng")
    Lang lang = Lang::Eng;
    Lottery lottery;                    // LottoK, LottoN, DrawsTable, derived values
    QString path;                       // Path of Restart step 4 (the slot-1 file)
    QString title = QStringLiteral("Drawmancer 3.13");
    QStringList memoLines;              // MemoTirazhi
    QStringList memoUpLines;            // MemoTirazhiUp
    bool drawsValid = false;
    // seNextTira after Restart: range FirstDrawNumber..NextDrawMax, value NextDrawMax.
    int nextMin = 0, nextMax = 0, nextValue = 0;
    QString availableText;              // poleSharyEnable after the "All" button
    QStringList reopenCaptions = {QStringLiteral("1: "), QStringLiteral("2: "),
                                  QStringLiteral("3: "), QStringLiteral("4: ")};
    // Menu enabling of SetUpAfterLoad.
    bool menuCaterpillar = false;       // the "CatSSA.Main" probe: never available here
    bool menu49s = false;
    bool menuPrognozCombi = false;
    bool menuFilterFromLast = false;
    // Lottery-dependent control values of SetUpAfterLoad (StartControlValues of shell/reports.h),
    // applied to the controls that exist: seHotColdOkno, seKarnauhParsec (2 then 1, so its handler
    // runs), sePositionsNumber (and its maximum in spinMax), editInterval01..12 (interval set 0).
    std::vector<std::pair<QString, QString>> afterLoadValues;
    std::vector<std::pair<QString, int>> spinMax;
    // MainBonusTable: made anew by every Restart (SetUpAfterLoad) and set to the next draw of
    // that moment; the pools score their rows with it.
    std::shared_ptr<TBonusTable> mainBonusTable;
    // AnalysisMode of the window's dispatch: survives Restart.
    int analysisMode = 0;
    // A refused file name ends the program: nothing of the start sequence runs after it.
    bool quit = false;
    int restarts = 0;                   // how many times Restart has run
};

enum class SaveOutcome {
    Invalid,    // the memo failed CheckDrawsTable: draws emptied, 110+CR+111 shown, no restart
    NotWritten, // written nowhere: memo kept, 110 + the system's error text, no restart
    Saved,      // 109 shown and ReopenFile(1) ran
};

class Shell {
public:
    explicit Shell(Prompts &prompts) : prompts_(prompts) {}

    ShellState &State() { return state_; }
    const ShellState &State() const { return state_; }
    Prompts &Ask() { return prompts_; }

    // The start sequence. Does nothing once quit is set.
    void Restart();
    // 0 = New Lottery, 1..4 = Reopen slot: rotates the slots, refreshes captions, Restart.
    void ReopenFile(int command);
    // Stores the other language and runs Restart.
    void SwitchLanguage();
    // Settings panel: the texts for seSettingsFilter1..3 (ReadIntSetting, "0" when absent).
    QStringList SettingsPanelTexts() const;
    // Save: first number of each text (default 25/35/40 when none), stored unchecked; Restart.
    void SaveSettings(const QStringList &filterTexts);
    // SaveDrawsFile over the text of MemoTirazhi.
    SaveOutcome SaveDrawsFile(const QString &memoText);
    // `drawmancer FILE`: the next Restart takes FILE as if it had been picked in the file dialog
    // (slot 1 := FILE, the other slots unchanged), without message 101 or the dialog.
    void OpenOnNextRestart(const QString &path) { pendingOpen_ = path; }

    // Steps owned by later units, run inside Restart: at step 1 (MainPrognoz create/clear) and at
    // the end of SetUpAfterLoad (MainBonusTable, DrawsMapScale, ...). Registered once.
    std::vector<std::function<void(ShellState &)>> onRestartBegin;
    std::vector<std::function<void(ShellState &)>> onSetUpAfterLoad;

    // The recent-files captions "1: path" .. "4: path" from the store.
    static QStringList ReopenCaptionsFromStore();
    // The memo text split into lines as a memo's Lines would hold them (a final line end does
    // not add an empty line).
    static QStringList MemoTextLines(const QString &text);

private:
    void ReadLotteryFromFileName(const QString &path);
    void SetUpAfterLoad();
    void ReportSettingsStoreProblem();

    Prompts &prompts_;
    ShellState state_;
    QString pendingOpen_;
};
