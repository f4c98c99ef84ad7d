/*
 * Builds the wheeling panel's controls and the two wheeling reports, one that generates a wheel
 * and one that tests a given one. Both turn the panel options and the available numbers into
 * WheelParams, validate them with the lottery's K and build or read ticket masks. They then append
 * to one Report in a fixed order: a summary, the exact guarantee check, past-draw results, and the
 * ticket list. The tickets are returned as sorted rows of numbers, and a non-empty message means
 * no report was made.
 */
#include "tools/wheel_report.h"

#include "common/history.h"

#include <algorithm>
#include <bit>

// The definition is built once, on first call, and the same reference is returned every time.
const PanelDef &KaruselPanelDef()
{
    static const PanelDef def{
        "PanelKarusel", "Wheeling systems.", "Карусели.",
        {
            {.name = "lbKaruselSize", .kind = CtlKind::Label, .eng = "Ticket size", .rus = "Размер билета"},
            // The start sequence sets it to K.
            {.name = "seKaruselSize", .kind = CtlKind::Spin, .min = 2, .max = 64, .def = "6",
             .hintEng = "Numbers per ticket (k)", .hintRus = "Шаров в билете (k)", .sameRow = true},
            {.name = "lbKaruselGuarantee", .kind = CtlKind::Label, .eng = "Guarantee", .rus = "Гарантия"},
            {.name = "seKaruselGuarantee", .kind = CtlKind::Spin, .min = 1, .max = 64, .def = "3",
             .hintEng = "At least this many matches on one ticket (t) ...",
             .hintRus = "Не меньше стольких совпадений в одном билете (t) ...", .sameRow = true},
            {.name = "lbKaruselIf", .kind = CtlKind::Label, .eng = "if", .rus = "если", .sameRow = true},
            {.name = "seKaruselIf", .kind = CtlKind::Spin, .min = 1, .max = 64, .def = "3",
             .hintEng = "... when this many drawn numbers are among the available ones (m)",
             .hintRus = "... когда столько выпавших шаров среди доступных (m)", .sameRow = true},
            {.name = "lbKaruselSeconds", .kind = CtlKind::Label, .eng = "Seconds", .rus = "Секунд"},
            {.name = "seKaruselSeconds", .kind = CtlKind::Spin, .min = 1, .max = 600, .def = "10",
             .hintEng = "Time the search may take", .hintRus = "Время на поиск", .sameRow = true},
            {.name = "lbKaruselHistory", .kind = CtlKind::Label, .eng = "History", .rus = "История"},
            {.name = "seKaruselHistory", .kind = CtlKind::Spin, .min = 1, .max = 9999, .def = "100",
             .hintEng = "Draws the wheel is tried on", .hintRus = "Тиражи для проверки карусели", .sameRow = true},
            {.name = "btnKaruselGenerator", .kind = CtlKind::Button, .eng = "Generate", .rus = "Создать"},
            {.name = "btnKaruselTest", .kind = CtlKind::Button, .eng = "Test", .rus = "Проверить",
             .hintEng = "Checks the last wheel, or the tickets on the clipboard",
             .hintRus = "Проверяет последнюю карусель или билеты из буфера", .sameRow = true},
        }};
    return def;
}

// Each value is read by control name, so these names must match the spin names in KaruselPanelDef.
WheelOptions WheelOptions::FromValues(const ControlValues &v)
{
    WheelOptions o;
    o.k = v.Int(QStringLiteral("seKaruselSize"));
    o.t = v.Int(QStringLiteral("seKaruselGuarantee"));
    o.m = v.Int(QStringLiteral("seKaruselIf"));
    o.seconds = v.Int(QStringLiteral("seKaruselSeconds"));
    o.history = v.Int(QStringLiteral("seKaruselHistory"));
    return o;
}

namespace {

QString T(Lang lang, const char *eng, const char *rus) { return Tr(lang, eng, rus); }

// "Best match of each m-subset": one line per match count, from m down to 0.
void PrintCheck(Report &r, Lang lang, const WheelParams &p, const WheelCheck &c)
{
    r.Add(T(lang, "Checked exactly: all %1 subsets of %2 of the %3 numbers.",
            "Проверено точно: все %1 подмножеств из %2 из %3 шаров.")
              .arg(GroupThousands(c.subsets))
              .arg(p.m)
              .arg(p.v));
    // The index returned by Add is kept so the verdict line can be highlighted: Marked when the
    // guarantee holds, Hit when it fails.
    const int line = r.Add(c.holds ? T(lang, "The guarantee %1 if %2 holds.", "Гарантия %1 если %2 выполняется.").arg(p.t).arg(p.m)
                                   : T(lang, "The guarantee %1 if %2 does NOT hold.", "Гарантия %1 если %2 НЕ выполняется.")
                                         .arg(p.t)
                                         .arg(p.m));
    r.HighlightLine(line, c.holds ? HlStyle::Marked : HlStyle::Hit);
    r.Add(QString());
    r.Add(T(lang, "Best match   Subsets        %", "Лучшее совп. Подмножеств    %"));
    // bestMatch has m + 1 entries, so j runs over every valid index. The percentage falls back to
    // 0 when there are no subsets.
    for (int j = p.m; j >= 0; --j) {
        const qint64 n = c.bestMatch[size_t(j)];
        const int at = r.Add(PadLeft(10, QString::number(j)) + PadLeft(10, GroupThousands(n)) + QStringLiteral("  ")
                             + PadLeft(8, FormatPercent(2, c.subsets ? double(n) / double(c.subsets) : 0.0)));
        // A non-zero count below t is exactly what makes holds false. For example, with 3 if 3,
        // any subset whose best match is 2 is highlighted.
        if (j < p.t && n > 0) r.HighlightLine(at, HlStyle::Hit);
    }
}

// How the tickets would have done over the `history` draws before `draw`: for each draw the
// best ticket's matches, as a distribution.
void PrintHistory(Report &r, Lang lang, const Lottery &lot, int draw, const iArray2D &tickets, int history)
{
    std::vector<int> best;
    int newest = 0, oldest = 0;
    // Walks back from draw - 1 to draw - history, so draw 500 with history 100 tries draws 499
    // down to 400.
    for (int i = 1; i <= history; ++i) {
        const int d = draw - i;
        const iArray balls = GetDrawBalls(lot, d, false);
        // The walk stops at the first draw with no balls, so fewer draws than asked may be used.
        if (balls.empty()) break;
        if (!newest) newest = d;
        oldest = d;
        int b = 0;
        // A draw's score is the highest match of any single ticket.
        for (const iArray &t : tickets) b = std::max(b, MatchesWithDraw(lot, t, d));
        best.push_back(b);
    }
    r.Add(QString());
    if (best.empty()) {
        r.Add(T(lang, "No past draws to try the wheel on.", "Нет прошлых тиражей для проверки карусели."));
        return;
    }
    r.Add(T(lang, "Over the last %1 draws (%2 - %3), the best ticket of each draw matched:",
            "За последние %1 тиражей (%2 - %3) лучший билет каждого тиража совпал:")
              .arg(best.size())
              .arg(newest)
              .arg(oldest));
    const int most = *std::max_element(best.begin(), best.end());
    // Rows run from the highest best match seen down to 0, so lower values with a zero count still
    // get a line.
    for (int j = most; j >= 0; --j) {
        const qint64 n = std::count(best.begin(), best.end(), j);
        r.Add(PadLeft(10, QString::number(j)) + PadLeft(10, GroupThousands(n)) + QStringLiteral("  ")
              + PadLeft(8, FormatPercent(2, double(n) / double(best.size()))));
    }
}

void PrintTickets(Report &r, Lang lang, const iArray2D &tickets, int lottoN)
{
    r.Add(QString());
    r.Add(T(lang, "Tickets:", "Билеты:"));
    // Numbers get 4 characters when N reaches 100 and 3 otherwise. The index column is as wide as
    // the ticket count plus two: for 120 tickets, width 5.
    const int width = lottoN >= 100 ? 4 : 3;
    const int numWidth = int(QString::number(tickets.size()).size());
    for (size_t i = 0; i < tickets.size(); ++i)
        r.Add(PadLeft(numWidth + 2, QString::number(i + 1)) + QStringLiteral(":") + FormatNumbers(width, tickets[i]));
}

// v is the count of available numbers, and mask position i stands for available[i].
WheelParams ParamsOf(const iArray &available, const WheelOptions &o)
{
    return WheelParams{int(available.size()), o.k, o.t, o.m};
}

} // namespace

WheelReportResult WheelGenerateReport(const Lottery &lot, Lang lang, int draw, const iArray &available,
                                      const WheelOptions &o, std::uint32_t seed, const ProgressFn &progress)
{
    WheelReportResult res;
    const WheelParams p = ParamsOf(available, o);
    // Passing lot.K makes an "if" larger than the draw size an error. The error comes back as the
    // message with an empty report.
    res.message = WheelParamsError(p, lot.K, lang);
    if (!res.message.isEmpty()) return res;
    const WheelSearchResult found = GenerateWheel(p, o.seconds, seed, progress);
    res.cancelled = found.cancelled;
    // No progress callback is passed here, so this check cannot be cancelled and always yields a
    // result.
    const auto check = CheckWheel(found.tickets, p);
    // These sorted rows are printed below and returned, so a caller can keep them for a later
    // Test.
    res.tickets = WheelTicketsAsNumbers(found.tickets, available);

    Report &r = res.report;
    r.Add(T(lang, "Wheeling system %1 if %2: %3 numbers, tickets of %4.",
            "Карусель %1 если %2: %3 шаров, билеты по %4.")
              .arg(p.t)
              .arg(p.m)
              .arg(p.v)
              .arg(p.k));
    r.Add(T(lang, "Numbers:", "Шары:") + FormatNumbers(lot.N >= 100 ? 4 : 3, available));
    QString size = T(lang, "Tickets: %1 (greedy start %2)", "Билетов: %1 (жадное начало %2)")
                       .arg(GroupThousands(qint64(res.tickets.size())))
                       .arg(GroupThousands(found.greedySize));
    // The Schönheim bound is only shown when t equals m. The ratio is tickets over bound, with the
    // bound floored at 1: 14 tickets against a bound of 10 gives 1.400.
    if (p.t == p.m) {
        const qint64 bound = SchoenheimBound(p.v, p.k, p.t);
        size += T(lang, ", Schönheim bound %1, ratio %2", ", граница Шёнхайма %1, отношение %2")
                    .arg(GroupThousands(bound))
                    .arg(FormatFixed(double(res.tickets.size()) / double(std::max<qint64>(bound, 1)), 3));
        if (found.optimal) size += T(lang, " (optimal)", " (оптимально)");
    }
    r.Add(size + QLatin1Char('.'));
    // A cancelled search still returns a wheel that holds the guarantee, so the rest of the report
    // follows.
    if (found.cancelled)
        r.Add(T(lang, "The search was cancelled: the best wheel found so far is shown.",
                "Поиск прерван: показана лучшая карусель из найденных."));
    if (check) PrintCheck(r, lang, p, *check);
    PrintHistory(r, lang, lot, draw, res.tickets, o.history);
    PrintTickets(r, lang, res.tickets, lot.N);
    return res;
}

WheelReportResult WheelTestReport(const Lottery &lot, Lang lang, int draw, const iArray &available,
                                  const iArray2D &tickets, const WheelOptions &o, const ProgressFn &progress)
{
    WheelReportResult res;
    WheelParams p = ParamsOf(available, o);
    // Setting k to max(t, 1) passes the ticket-size check whatever the tested tickets hold.
    // CheckWheel only counts overlaps, so it never uses k.
    p.k = std::max(p.t, 1); // any ticket size may be tested
    res.message = WheelParamsError(p, lot.K, lang);
    // A parameter error takes priority over the message about having no tickets.
    if (res.message.isEmpty() && tickets.empty())
        res.message = T(lang, "There is no wheel to test: generate one, or copy tickets to the clipboard.",
                        "Нет карусели для проверки: создайте ее или скопируйте билеты в буфер.");
    if (!res.message.isEmpty()) return res;
    // Numbers outside the available set are dropped, and a row left with none is dropped entirely.
    // The line further down reports that difference in count.
    const std::vector<WheelMask> masks = WheelTicketsFromNumbers(tickets, available);
    // Unlike in generation, progress is passed here, so the exact check can be cancelled.
    // Cancelling yields an empty report with cancelled set.
    const auto check = CheckWheel(masks, p, progress);
    if (!check) {
        res.cancelled = true;
        return res;
    }
    // The rows are rebuilt from the masks, so they show only available numbers, each row sorted
    // and the rows in order.
    res.tickets = WheelTicketsAsNumbers(masks, available);
    Report &r = res.report;
    r.Add(T(lang, "Test of a wheel: %1 tickets over %2 numbers, guarantee %3 if %4.",
            "Проверка карусели: %1 билетов на %2 шаров, гарантия %3 если %4.")
              .arg(GroupThousands(qint64(masks.size())))
              .arg(p.v)
              .arg(p.t)
              .arg(p.m));
    r.Add(T(lang, "Numbers:", "Шары:") + FormatNumbers(lot.N >= 100 ? 4 : 3, available));
    if (masks.size() != tickets.size())
        r.Add(T(lang, "%1 tickets without any available number were left out.",
                "%1 билетов без доступных шаров не учтены.")
                  .arg(qint64(tickets.size() - masks.size())));
    PrintCheck(r, lang, p, *check);
    PrintHistory(r, lang, lot, draw, res.tickets, o.history);
    PrintTickets(r, lang, res.tickets, lot.N);
    return res;
}
