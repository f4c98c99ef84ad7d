/*
 * Builds the martingale panel and turns its control values into a text report. MartingaleTable
 * reads the step spin and the four integer edits through ReadIntEdit, keeping each edit's
 * normalized text for rewriting, then parses the odds with ParseOdds. If the odds do not parse, it
 * returns only a message. Otherwise ComputeMartingale builds the rows and stops at the first step
 * that would leave the 64-bit range. MartingaleLine and MartingaleOverflowLine then print those
 * rows under the header from MartingaleText(150).
 */
#include "tools/Dogon.h"

#include <QLocale>
#include <cmath>

const PanelDef &DogonPanelDef()
{
    // Built once on first call; every caller gets the same definition, and the odds default "45,0"
    // is one that ParseOdds accepts.
    static const PanelDef def{
        "PanelDogon", "Martingale strategy.", "Догон (Стратегия мартингейл).",
        {
            {.name = "Label63", .kind = CtlKind::Label, .eng = "Start stake", .rus = "Начальная ставка"},
            {.name = "editDogonStartStake", .kind = CtlKind::Edit, .def = "20", .hintEng = "Start stake",
             .hintRus = "Начальная ставка", .sameRow = true},
            {.name = "Label62", .kind = CtlKind::Label, .eng = "Num stakes", .rus = "Число ставок"},
            {.name = "editDogonNumStakes", .kind = CtlKind::Edit, .def = "1", .hintEng = "Number of stakes",
             .hintRus = "Число ставок", .sameRow = true},
            {.name = "Label61", .kind = CtlKind::Label, .eng = "Start cost", .rus = "Нач. затраты"},
            {.name = "editDogonCost", .kind = CtlKind::Edit, .def = "0", .hintEng = "Start cost",
             .hintRus = "Начальные затраты", .sameRow = true},
            {.name = "Label60", .kind = CtlKind::Label, .eng = "Profit", .rus = "Навар"},
            {.name = "editDogonProfit", .kind = CtlKind::Edit, .def = "1000", .hintEng = "Profit",
             .hintRus = "Профит", .sameRow = true},
            {.name = "Label59", .kind = CtlKind::Label, .eng = "Odds", .rus = "Коэф."},
            {.name = "editDogonOdds", .kind = CtlKind::Edit, .def = "45,0", .hintEng = "Profit",
             .hintRus = "Профит", .sameRow = true},
            {.name = "Label58", .kind = CtlKind::Label, .eng = "Steps", .rus = "Шаги"},
            {.name = "seDogonSteps", .kind = CtlKind::Spin, .min = 1, .max = 500, .def = "32",
             .hintEng = "Number of steps", .hintRus = "Число шагов", .sameRow = true},
            {.name = "btnDogonStart", .kind = CtlKind::Button, .eng = "GO!", .rus = "GO!"},
        }};
    return def;
}

Edited<qint64> ReadIntEdit(const QString &text)
{
    const iArray numbers = ParseNumbers(text);
    // The rewritten text is the value actually used, so an edit with no digits shows "0"
    // afterwards.
    const qint64 v = numbers.empty() ? 0 : numbers.front();
    return {v, QString::number(v)};
}

std::optional<double> ParseOdds(const QString &text)
{
    QString t = text.trimmed();
    // Separators are counted before the comma is replaced, so "1,5.0" or "1.000,5" is rejected
    // instead of being read as a different number.
    if (t.isEmpty() || t.count(QLatin1Char(',')) + t.count(QLatin1Char('.')) > 1) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // The C locale makes the point the only decimal separator, whatever the user's locale is.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    // Also rejects a text that converts but gives an infinite or NaN value.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString MartingaleText(int code, Lang lang)
{
    if (code != 150) return QString();
    return Tr(lang, "Step       Stake      Total       Cost        Win     Profit",
              " Шаг      Ставка      Всего     Затраты    Выигрыш     Навар");
}

namespace {
// Round half to even into a signed 64-bit integer; nothing when the value does not fit.
std::optional<qint64> Round64(long double v)
{
    const long double r = std::nearbyintl(v);
    // The negated test also rejects NaN; the range is -2^63 inclusive to 2^63 exclusive, so a huge
    // quotient from a tiny margin gives nothing instead of a wrapped integer.
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) return std::nullopt;
    return qint64(r);
}
} // namespace

MartingaleResult ComputeMartingale(int steps, qint64 A, qint64 B, qint64 C0, qint64 D, double O)
{
    MartingaleResult res;
    qint64 L = 0, H = 0, C = C0, G = 0;
    // A win at a step returns O*L while the step costs B*L, so the net gain per unit of L is O -
    // B. Choosing L = (D + C) / (O - B) makes G - C come out at about D after C grows by B*L.
    const long double margin = static_cast<long double>(O) - static_cast<long double>(B);
    for (int i = 1; i <= steps; ++i) {
        qint64 nL = L, nH = H, nC = C, nG = G, profit = 0;
        bool fits = true;
        // Traced with the defaults A=20, B=1, C0=0, D=1000, O=45 (margin 44): step 1 gives
        // L=Round(22.73)=23, H=23, C=23, G=1035, profit 1012; step 2 gives L=Round(1023/44)=23,
        // C=46, G=1035, profit 989.
        if (margin > 0) {
            const auto l = Round64((static_cast<long double>(D) + static_cast<long double>(C)) / margin);
            fits = l.has_value();
            if (fits) {
                nL = *l < A ? A : *l;
                fits = !__builtin_mul_overflow(B, nL, &nH) && !__builtin_add_overflow(C, nH, &nC);
            }
            if (fits) {
                const auto g = Round64(static_cast<long double>(O) * static_cast<long double>(nL));
                fits = g.has_value();
                if (fits) nG = *g;
            }
        }
        // Checked even when margin <= 0, since C0 alone can make the profit overflow.
        if (fits) fits = !__builtin_sub_overflow(nG, nC, &profit);
        if (!fits) {
            // Rows already pushed stay; the failing step is only recorded.
            res.overflowStep = i;
            break;
        }
        // The values are committed only after every check passes, so a failed step never changes
        // L, H, C or G.
        L = nL, H = nH, C = nC, G = nG;
        res.rows.push_back({i, L, H, C, G});
    }
    return res;
}

QString MartingaleLine(const MartingaleRow &r)
{
    // The last column G - C is recomputed here; ComputeMartingale has already checked that it
    // fits.
    return PadLeft(4, QString::number(r.step)) + QStringLiteral("  ") + FormatInt(9, r.L) + QStringLiteral("  ") +
           FormatInt(9, r.H) + QStringLiteral("   ") + FormatInt(9, r.C) + QStringLiteral("  ") + FormatInt(9, r.G) +
           QStringLiteral("  ") + FormatInt(9, r.G - r.C);
}

QString MartingaleOverflowLine(int step, Lang lang)
{
    return Tr(lang, "Step %1: the sums exceed the range of 64-bit integers; the table stops here.",
              "Шаг %1: суммы выходят за пределы 64-битных целых; таблица остановлена.")
        .arg(step);
}

QString MartingaleOddsMessage(const QString &oddsText, Lang lang)
{
    // Adjacent literals join into one string, and "\r" splits the message into two lines.
    return Tr(lang, "\"%1\" is not a valid number for the odds." "\r" "Type a decimal number, for example 45,0 or 45.0.",
              "\"%1\" - неверное число для коэффициента." "\r" "Введите десятичное число, например 45,0 или 45.0.")
        .arg(oddsText);
}

MartingaleOutput MartingaleTable(const ControlValues &values, Lang lang)
{
    MartingaleOutput out;
    const int steps = values.Int(QStringLiteral("seDogonSteps"));
    qint64 read[4] = {};
    // This order matches ComputeMartingale's parameters A, B, C0 and D.
    const char *const edits[4] = {"editDogonStartStake", "editDogonNumStakes", "editDogonCost", "editDogonProfit"};
    for (int i = 0; i < 4; ++i) {
        const Edited<qint64> e = ReadIntEdit(values.Text(QLatin1String(edits[i])));
        read[i] = e.value;
        // Rewrites are collected before the odds are checked, so the integer edits are normalized
        // even when the odds are rejected.
        out.rewrite.push_back({QLatin1String(edits[i]), e.text});
    }
    const QString oddsText = values.Text(QStringLiteral("editDogonOdds"));
    const std::optional<double> odds = ParseOdds(oddsText);
    if (!odds) {
        out.messages << MartingaleOddsMessage(oddsText, lang);
        return out;
    }
    const MartingaleResult res = ComputeMartingale(steps, read[0], read[1], read[2], read[3], *odds);
    QStringList lines;
    // Three extra lines: the header, the blank line and a possible closing line.
    lines.reserve(qsizetype(res.rows.size()) + 3);
    lines << MartingaleText(150, lang) << QString();
    for (const MartingaleRow &r : res.rows) lines << MartingaleLine(r);
    if (res.overflowStep) lines << MartingaleOverflowLine(res.overflowStep, lang);
    out.report.Load(lines);
    return out;
}
