// The start sequence and SaveDrawsFile.
#include "shell/restart.h"

#include "common/arrays.h"
#include "shell/drawsfile.h"
#include "shell/reports.h"
#include "shell/safe_write.h"
#include "shell/settings.h"

#include <QFileInfo>
#include <utility>

namespace {
const QString kCR = QStringLiteral("\r");

QString Slot(int i) { return QStringLiteral("Reopen0%1").arg(i); }
} // namespace

QStringList Shell::ReopenCaptionsFromStore()
{
    QStringList captions;
    for (int i = 1; i <= 4; ++i) captions << QStringLiteral("%1: ").arg(i) + ReadSetting(Slot(i));
    return captions;
}

QStringList Shell::MemoTextLines(const QString &text)
{
    if (text.isEmpty()) return {};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void Shell::ReadLotteryFromFileName(const QString &path)
{
    state_.lottery.K = 0;
    state_.lottery.N = 0;
    const FileNameLottery f = ::ReadLotteryFromFileName(path);
    if (!f.ok) {
        prompts_.Message(DrawsFileMessage(105, state_.lang) + kCR + DrawsFileMessage(106, state_.lang));
        WriteSetting(QStringLiteral("Reopen01"), QString());
        state_.title = f.title;
        state_.quit = true; // ends the program exactly as Exit does
        return;
    }
    state_.lottery.K = f.K;
    state_.lottery.N = f.N;
    state_.title = f.title;
}

void Shell::Restart()
{
    if (state_.quit) return;
    ++state_.restarts;
    // 1. MainPrognoz: create or clear (the forecast registers it).
    for (auto &step : onRestartBegin) step(state_);
    // 2.
    InitSettings();
    // 3. Language.
    state_.languageCode = ReadSetting(QStringLiteral("Language"));
    if (state_.languageCode != QLatin1String("rus") && state_.languageCode != QLatin1String("eng")) {
        WriteSetting(QStringLiteral("Language"), prompts_.AskLanguage());
        state_.languageCode = ReadSetting(QStringLiteral("Language"));
    }
    state_.lang = LangFromCode(state_.languageCode);
    ReportSettingsStoreProblem();
    // 4. The draws file of slot 1.
    QString path = ReadSetting(QStringLiteral("Reopen01"));
    const QFileInfo info(path);
    const QString given = std::exchange(pendingOpen_, QString());
    // A name the system cannot look at (a link loop ...) counts as there: the load then says why.
    if (given.isEmpty() && DrawsPathPresent(path) && !info.isDir()) {
        ReadLotteryFromFileName(path);
    } else {
        QString name = given;
        if (name.isEmpty()) {
            prompts_.Message(DrawsFileMessage(101, state_.lang));
            name = prompts_.OpenFileName(state_.lang);
        }
        if (!name.isEmpty()) {
            WriteSetting(QStringLiteral("Reopen01"), name);
            path = ReadSetting(QStringLiteral("Reopen01"));
            if (state_.reopenCaptions.size() < 4) state_.reopenCaptions = ReopenCaptionsFromStore();
            state_.reopenCaptions[0] = QStringLiteral("1: ") + path;
            ReportSettingsStoreProblem();
            ReadLotteryFromFileName(name);
        }
        // Cancelled: LottoK and LottoN keep their values, Path keeps what was read.
    }
    if (state_.quit) return; // a refused name: nothing more of the start sequence runs
    state_.path = path;
    // 5. Load and check.
    Lottery &lot = state_.lottery;
    if (lot.K > 0 && lot.N > 0 && lot.K < lot.N) {
        LoadResult r = LoadDrawsFile(path, lot.K, lot.N, state_.lang);
        for (const QString &m : r.messages) prompts_.Message(m);
        lot.draws = std::move(r.lottery.draws);
        state_.memoLines = std::move(r.memoLines);
        state_.memoUpLines = std::move(r.memoUpLines);
        state_.drawsValid = r.valid;
    } else {
        lot.draws.clear();
        state_.memoLines.clear();
        state_.memoUpLines.clear();
        state_.drawsValid = false;
    }
    // 6. Derived values.
    lot.ComputeDerived();
    // 7. seNextTira.
    state_.nextMin = lot.firstDrawNumber;
    state_.nextMax = lot.nextDrawMax;
    state_.nextValue = lot.nextDrawMax;
    // 8-10: DrawsMapScale and the draws map belong to the draws map (onSetUpAfterLoad / window).
    // 9.
    SetUpAfterLoad();
    // 11. The "All" button of the available numbers.
    state_.availableText = ResetAvailableNumbersText(lot.N);
    // 12. menuTirazhi: the window shows the Draws panel.
}

void Shell::ReportSettingsStoreProblem()
{
    // Values the store refused still hold for this run (settings.h); say so once, with the place.
    const QString problem = TakeSettingsStoreProblem();
    if (problem.isEmpty()) return;
    prompts_.Message(Tr(state_.lang, "The settings cannot be stored (%1). They apply until the program ends.",
                        "Настройки не удаётся сохранить (%1). Они действуют до закрытия программы.")
                         .arg(problem));
}

void Shell::SetUpAfterLoad()
{
    const Lottery &lot = state_.lottery;
    // 1. The language tables are applied by the window from state_.lang.
    // 2. The outside analysis server cannot exist here: the probe fails.
    state_.menuCaterpillar = false;
    // 3.
    state_.menu49s = lot.K == 7 && lot.N == 49;
    const bool combis = ForecastCombinationsAllowed(lot.K, lot.N);
    state_.menuPrognozCombi = combis;
    state_.menuFilterFromLast = combis;
    // 4-7. Lottery-dependent control values, shared with the command line (shell/reports.h).
    state_.spinMax.clear();
    state_.spinMax.push_back({QStringLiteral("sePositionsNumber"), lot.K});
    state_.afterLoadValues = StartControlValues(lot);
    // 8. MainBonusTable, then the other steps registered by later units.
    state_.mainBonusTable = std::make_shared<TBonusTable>();
    state_.mainBonusTable->SetNext(lot, state_.nextValue);
    for (auto &step : onSetUpAfterLoad) step(state_);
}

void Shell::ReopenFile(int command)
{
    if (state_.quit) return;
    QString r[5];
    for (int i = 1; i <= 4; ++i) r[i] = ReadSetting(Slot(i));
    auto write = [](const QString &a, const QString &b, const QString &c, const QString &d) {
        WriteSetting(Slot(1), a);
        WriteSetting(Slot(2), b);
        WriteSetting(Slot(3), c);
        WriteSetting(Slot(4), d);
    };
    switch (command) {
    case 0:
        if (!r[1].isEmpty()) write(QString(), r[1], r[2], r[3]);
        break;
    case 2: write(r[2], r[1], r[3], r[4]); break;
    case 3: write(r[3], r[1], r[2], r[4]); break;
    case 4: write(r[4], r[1], r[2], r[3]); break;
    default: break; // 1: unchanged
    }
    state_.reopenCaptions = ReopenCaptionsFromStore();
    Restart();
}

void Shell::SwitchLanguage()
{
    if (state_.quit) return;
    WriteSetting(QStringLiteral("Language"),
                 state_.languageCode == QLatin1String("rus") ? QStringLiteral("eng") : QStringLiteral("rus"));
    Restart();
}

QStringList Shell::SettingsPanelTexts() const
{
    QStringList texts;
    for (int i = 1; i <= 3; ++i)
        texts << QString::number(ReadIntSetting(QStringLiteral("Filter%1").arg(i),
                                                QString::fromLatin1(FirstLastAutoKey)));
    return texts;
}

void Shell::SaveSettings(const QStringList &filterTexts)
{
    for (int i = 1; i <= 3; ++i) {
        const iArray nums = ParseNumbers(i - 1 < filterTexts.size() ? filterTexts[i - 1] : QString());
        const int v = nums.empty() ? FirstLastAutoDefault(i) : nums.front();
        WriteIntSetting(QStringLiteral("Filter%1").arg(i), v, QString::fromLatin1(FirstLastAutoKey));
    }
    Restart();
}

SaveOutcome Shell::SaveDrawsFile(const QString &memoText)
{
    const Lang lang = state_.lang;
    const QString path = ReadSetting(QStringLiteral("Reopen01"));
    // Mended: what Load would refuse for its size is not written (it would leave the next start
    // with no draws); the memo is kept. Measured first, so a huge memo is refused at once.
    QString limitError;
    const MemoMeasure measure = MeasureMemoText(memoText);
    if (measure.fileBytes > MaxDrawsFileBytes) limitError = TooLargeMessage(path, measure.fileBytes, lang);
    else if (measure.rows > MaxDrawsRows) limitError = TooManyRowsMessage(path, lang);
    iArray2D table;
    QStringList lines;
    QByteArray bytes;
    if (limitError.isEmpty()) {
        lines = MemoTextLines(memoText);
        bytes = DrawsFileBytes(lines);
        if (bytes.size() > MaxDrawsFileBytes) limitError = TooLargeMessage(path, bytes.size(), lang);
        else if (!ParseDrawsText(memoText, &table, MaxDrawsRows)) limitError = TooManyRowsMessage(path, lang);
    }
    if (!limitError.isEmpty()) {
        prompts_.Message(DrawsFileMessage(110, lang) + kCR + limitError);
        return SaveOutcome::NotWritten;
    }
    // 1-2. Validate.
    QString error;
    if (!CheckDrawsTable(table, state_.lottery.K, state_.lottery.N, lang, &error)) {
        if (!error.isEmpty()) prompts_.Message(error);
        state_.lottery.draws.clear();
        state_.memoUpLines.clear();
        state_.drawsValid = false;
        prompts_.Message(DrawsFileMessage(110, lang) + kCR + DrawsFileMessage(111, lang));
        return SaveOutcome::Invalid;
    }
    // 3. Write the memo's lines as they stand to the slot-1 file: checked, flushed to the disk
    // and renamed over it, only over a regular file (or a new name).
    QString writeError;
    bool written = !path.isEmpty() && WriteFileAtomic(path, bytes, &writeError);
    if (path.isEmpty() && writeError.isEmpty())
        writeError = Tr(lang, "No draws file is selected.", "Файл тиражей не выбран.");
    // 4. Fallback: the save dialog (slot 1 is not changed).
    if (!written) {
        const QString other = prompts_.SaveFileName(lang);
        if (!other.isEmpty()) {
            QString otherError;
            written = WriteFileAtomic(other, bytes, &otherError);
            if (!written) writeError = otherError;
        }
    }
    // Mended: written nowhere -> keep the memo, say why, and do not reload the old file.
    if (!written) {
        prompts_.Message(DrawsFileMessage(110, lang) + writeError);
        return SaveOutcome::NotWritten;
    }
    // 5.
    prompts_.Message(DrawsFileMessage(109, lang));
    ReopenFile(1);
    return SaveOutcome::Saved;
}
