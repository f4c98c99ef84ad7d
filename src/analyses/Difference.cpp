// Differences and zone codes: the report of mode 13 and the per-draw helpers.
#include "analyses/Difference.h"

#include "common/arrays.h"
#include "common/history.h"
#include "common/controls.h"
#include "tables/frequency.h"

#include <algorithm>

namespace {

// One bilingual report text: DifferenceText finds a row by its id and hands both strings to Tr,
// which picks the one for the report's language.
struct TextRow {
    int id;
    const char *eng;
    const char *rus;
};
// Each Russian text carries the trailing blanks that give it the English text's width.
constexpr TextRow kTexts[] = {
    {1, "Differences:", "Разницы:    "},
    {2, " Draw #      Balls                ", " Тираж       Шары                 "},
    {3, "   Differences", "   Разницы    "},
    {4, "WinCode", "ВинКод "},
    {5, "WinCode for the Draw # ", "ВинКод Разниц для тиража # "},
    {6, "WinCode (Win in Zone1):    ", "ВинКод (Win в Зона1):      "},
    {7, "WinCode (Win in Zone2):    ", "ВинКод (Win в Зона2):      "},
    {8, "WinCode (Win in Zone3):    ", "ВинКод (Win в Зона3):      "},
    {9, ". Win History <-- <--", ". История ВинКод <-- <--"},
    {10, "WinCode Frequency:", "Частота выпадения ВинКодов:"},
    {11, "WinCode", "ВинКод"},
    {12, "Differences Frequency:", "Частота выпадения Разниц:"},
    {13, "Diff", "Разница"},
    {14, "Differences by Zones:", "Разницы по Зонам:"},
    {15, "Zone1= ", "Зона1= "},
    {16, "Zone2= ", "Зона2= "},
    {17, "Zone3= ", "Зона3= "},
};

// The dashed rule is built on the first call and then reused by every report. It separates the
// WinCode and Zones blocks.
const QString &Rule79()
{
    static const QString rule(79, QLatin1Char('-'));
    return rule;
}

} // namespace

// Scans kTexts in order and returns the first row whose id matches, so a duplicated id would keep
// only its first text.
QString DifferenceText(int id, Lang lang)
{
    for (const TextRow &t : kTexts)
        if (t.id == id) return Tr(lang, t.eng, t.rus);
    // An id with no row yields an empty string, which the report prints as a blank line rather
    // than failing.
    return QString();
}

// ---- core computation ----------------------------------------------------------------------

iArray GetTiraDifferences(const Lottery &lottery, int tira)
{
    // Reads draw `tira`, then keeps its gaps with the largest one dropped (keepLargest false). A
    // missing draw gives no balls and so no differences.
    return GetDifferences(GetDrawBalls(lottery, tira, false), lottery.N, false);
}

iArray GetTiraDifferencesWinCode(const Lottery &lottery, int tira)
{
    // Chains the two steps: the draw's differences, then their counts in the three zones fixed by
    // lottery.N.
    return GetDifferencesWinCode(GetTiraDifferences(lottery, tira), GetDifferenceZones(lottery.N));
}

int DifferencesWinCodeInt(const iArray &code)
{
    // The empty code of a missing draw gives -1 here, so such a draw is still counted, under -1,
    // in the WinCode frequency table.
    if (code.size() < 3) return -1;
    // The three zone counts become one integer; per the header's formula, [1, 2, 2] gives 122.
    return CodeFromDigits(code[0], code[1], code[2]);
}

// ---- options, report -------------------------------------------------------------------------

DifferenceOptions DifferenceOptions::FromValues(const ControlValues &values)
{
    // Starts from the struct's defaults and overwrites each field from the control of the same
    // name. The names must match those in DifferencePanelDef.
    DifferenceOptions o;
    o.history = values.Int(QStringLiteral("seDifferenceHistory"));
    o.winCode = values.Bool(QStringLiteral("checkDifferenceWinCode"));
    o.source = values.Bool(QStringLiteral("checkDifferenceSource"));
    return o;
}

Report DifferencesReport(const Lottery &lottery, Lang lang, int draw, const DifferenceOptions &options)
{
    const int k = lottery.K;
    const int n = lottery.N;
    // The zones depend only on N, so they are built once and shared by every row and table below.
    const DifferenceZones zones = GetDifferenceZones(n);
    // Widened to qint64 so that t - 10 and t - 1 - c cannot overflow int.
    const qint64 t = draw;

    Report r;
    r.Add(DifferenceText(1, lang));
    r.Add(QString());
    // The header's padding grows with K because each number takes 5 characters. For K = 6 the gaps
    // are 14 and 15 spaces; for K = 3, 5*3-16 = -1, so max keeps one space.
    r.Add(DifferenceText(2, lang) + QString(std::max(1, 5 * k - 16), QLatin1Char(' ')) +
          DifferenceText(3, lang) + QString(std::max(1, 5 * k - 15), QLatin1Char(' ')) +
          QStringLiteral("    ") + DifferenceText(4, lang));

    // The ten draws before T, oldest first.
    for (qint64 d = t - 10; d <= t - 1; ++d) {
        const iArray balls = GetDrawBalls(lottery, d, true);
        const iArray diffs = GetDifferences(balls, n, false);
        r.Add(FormatInt(6, d) + QStringLiteral("    ") + FormatNumbers(5, balls) + QStringLiteral("  ...  ") +
              FormatNumbers(5, diffs) + QStringLiteral("   ...     ") +
              WinCodeToText(GetDifferencesWinCode(diffs, zones)));
    }
    r.Add(QString());
    const iArray codeT = GetDifferencesWinCode(GetDifferences(GetDrawBalls(lottery, t, false), n, false), zones);
    r.Add(DifferenceText(5, lang) + QString::number(t) + QStringLiteral(": ") +
          (codeT.empty() ? QStringLiteral("???") : WinCodeToText(codeT)));

    if (options.winCode) {
        // A negative history counts as 0: the loop is skipped and only the headers and an empty
        // frequency table are printed.
        const int h = std::max(0, options.history);
        QString zoneLines[3] = {DifferenceText(6, lang), DifferenceText(7, lang), DifferenceText(8, lang)};
        iArray codes;
        codes.reserve(size_t(h));
        for (int c = 0; c < h; ++c) {
            // Column c is draw T-1-c, so the zone lines and the codes run newest first, from left
            // to right.
            const qint64 d = t - 1 - c;
            const iArray code = GetDifferencesWinCode(GetDifferences(GetDrawBalls(lottery, d, false), n, false), zones);
            // A missing draw has no code: "x" in each zone line and -1 in the frequency table.
            for (int z = 0; z < 3; ++z) {
                // Both checks are needed: a missing draw gives an empty code, and a negative count
                // must not be printed as a number.
                const bool known = code.size() == 3 && code[size_t(z)] >= 0;
                zoneLines[z] += known ? FormatInt(3, code[size_t(z)]) : PadLeft(3, QStringLiteral("x"));
            }
            // Codes holds one entry per history draw, in the same newest-first order, with -1 for
            // missing draws.
            codes.push_back(DifferencesWinCodeInt(code));
        }
        r.Add(QString());
        r.Add(QString());
        r.Add(Rule79());
        r.Add(DrawHistoryHeader(t, h, DifferenceText(9, lang)));
        for (const QString &l : zoneLines) r.Add(l);
        r.Add(QString());
        TFrequencyWinCode f;
        f.Otbor.TableTitle = DifferenceText(10, lang);
        f.Otbor.ValueTitle = DifferenceText(11, lang);
        f.Otbor.PrintSeries = true;
        // The table must be built from the codes before Print reads it.
        f.CreateFrequencyTable(codes);
        f.Print(r, lang);
        r.Add(QString());
        r.Add(Rule79());
    }

    if (options.source) {
        // The window is measured in draws back from T. The FirstLastBall header gives
        // MeanIntervalX10(1, 1) as Round(10 N / K), e.g. 72 draws for 5 of 36.
        const int window = MeanIntervalX10(1, 1, k, n);
        iArray values;
        // Each present draw appends its K-1 differences to one pooled series; a missing draw
        // appends nothing, so the pool can be shorter than window*(K-1).
        for (int j = 1; j <= window; ++j) AppendArray(values, GetTiraDifferences(lottery, int(t - j)));
        r.Add(QString());
        r.Add(Rule79());
        r.Add(QString());
        TFrequency f;
        f.Otbor.TableTitle = DifferenceText(12, lang);
        f.Otbor.ValueTitle = DifferenceText(13, lang);
        f.Otbor.DelZero = true;
        f.Otbor.Sort = false;
        f.Otbor.PrintSteps = false;
        f.Otbor.SortSteps = false;
        f.Otbor.PrintSeries = false;
        // No value is highlighted, since draw T's differences are not singled out in this table.
        f.Otbor.SelectRed = {};
        f.Otbor.PrintFreqOrder = true;
        f.CreateFrequencyTable(values);
        f.Print(r, lang);
        r.Add(QString());
        r.Add(DifferenceText(14, lang));
        // The zone members are listed so that each difference in the table above can be traced to
        // its zone.
        r.Add(DifferenceText(15, lang) + FormatNumbers(3, zones.zone1));
        r.Add(DifferenceText(16, lang) + FormatNumbers(3, zones.zone2));
        r.Add(DifferenceText(17, lang) + FormatNumbers(3, zones.zone3));
    }
    return r;
}

// ---- the panel ---------------------------------------------------------------------------------

const PanelDef &DifferencePanelDef()
{
    static const PanelDef def{
        "PanelDifference", "Differences.", "Разницы.",
        {
            {.name = "Label167", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seDifferenceHistory", .kind = CtlKind::Spin, .min = 1, .max = 2000, .def = "100",
             .sameRow = true},
            {.name = "checkDifferenceWinCode", .kind = CtlKind::Check, .def = "0", .eng = "WinCode",
             .rus = "ВинКод"},
            {.name = "checkDifferenceSource", .kind = CtlKind::Check, .def = "0", .eng = "Zones",
             .rus = "Зоны"},
        }};
    return def;
}
