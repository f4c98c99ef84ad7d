/*
 * Defines the combinations-calculator panel, reads its three spin values into options, and
 * computes the number of combinations C(N, K) / C(K, M) / C(N - K, K - M). The result is formatted
 * as an integer with the locale's group separators. CalculatorText joins the localized prefix with
 * that number, or returns the prefix alone when the inputs give no result.
 */
#include "tools/Calculator.h"

#include "common/arrays.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const PanelDef &CalculatorPanelDef()
{
    static const PanelDef def{
        "PanelCalculator", "Combinations Calculator.", "Калькулятор комбинаций.",
        {
            {.name = "Label128", .kind = CtlKind::Label, .eng = "Lottery", .rus = "Лотерея"},
            {.name = "seCalculatorDraw", .kind = CtlKind::Spin, .min = 1, .max = 20, .def = "5",
             .hintEng = "Numbers drawn", .hintRus = "Число выпадающих Шаров", .sameRow = true},
            {.name = "Label10", .kind = CtlKind::Label, .eng = "from", .rus = "из", .sameRow = true},
            {.name = "seCalculatorLotto", .kind = CtlKind::Spin, .min = 1, .max = 80, .def = "36",
             .hintEng = "Numbers in the lottery", .hintRus = "Число Шаров в лотерее", .sameRow = true},
            {.name = "Label130", .kind = CtlKind::Label, .eng = "Numbers", .rus = "Шаров"},
            {.name = "seCalculatorBalls", .kind = CtlKind::Spin, .min = 1, .max = 20, .def = "5",
             .hintEng = "Numbers matched", .hintRus = "Число угаданных Шаров", .sameRow = true},
            {.name = "lbNumbOfCombi", .kind = CtlKind::Label, .eng = "Number of Combinations = ",
             .rus = "Число комбинаций = "},
        }};
    return def;
}

CalculatorOptions CalculatorOptions::FromValues(const ControlValues &values)
{
    CalculatorOptions o;
    o.K = values.Int(QStringLiteral("seCalculatorDraw"));
    o.N = values.Int(QStringLiteral("seCalculatorLotto"));
    o.M = values.Int(QStringLiteral("seCalculatorBalls"));
    return o;
}

long double CombinationOdds(int N, int K, int M)
{
    // N - K < K - M means there are too few undrawn numbers to fill the K - M misses. These
    // inputs, and any non-positive ones, give 0.
    if (N <= 0 || K <= 0 || M <= 0 || N < K || K < M || N - K < K - M) return 0;
    // Exact binomials (C(80, 20) still fits 63 bits); the quotient in extended precision, so
    // that a result of 19 digits keeps its first 18 exactly.
    const long double a = BinomialInt(K, N), b = BinomialInt(M, K), c = BinomialInt(K - M, N - K);
    // This check keeps the divisions away from zero or negative binomials.
    if (b <= 0 || c <= 0) return 0;
    return a / b / c;
}

QString FormatCombinationOdds(long double x, const QLocale &locale)
{
    if (!std::isfinite(x) || x < 0) return QString();
    QString digits;
    const long double rounded = std::nearbyintl(x);
    // Below 1e18 the rounded value fits qint64 exactly, so every digit prints.
    if (rounded < 1e18L) {
        digits = QString::number(qint64(rounded));
    } else {
        // 18 significant digits, the rest of the integer part zeros.
        char buf[64];
        // "%.17Le" gives one digit, a point, 17 digits and the exponent. The 18 digits are joined,
        // then exponent - 17 zeros are added: exponent 19 adds 2 zeros, giving 20 digits.
        std::snprintf(buf, sizeof buf, "%.17Le", x);
        const char *e = std::strchr(buf, 'e');
        if (!e) return QString();
        const int exponent = std::atoi(e + 1);
        digits = QLatin1Char(buf[0]) + QString::fromLatin1(buf + 2, int(e - buf - 2));
        digits += QString(qMax(0, exponent - 17), QLatin1Char('0'));
    }
    const QString sep = locale.groupSeparator();
    // Separators are inserted every three digits from the right: "376992" becomes "376,992" with a
    // comma separator.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, sep);
    return digits;
}

QString CalculatorPrefix(Lang lang) { return Tr(lang, "Number of Combinations = ", "Число комбинаций = "); }

QString CalculatorText(const CalculatorOptions &o, Lang lang, const QLocale &locale)
{
    const QString prefix = CalculatorPrefix(lang);
    const long double x = CombinationOdds(o.N, o.K, o.M);
    // A zero result, from invalid inputs, prints only the prefix.
    if (x <= 0) return prefix;
    return prefix + FormatCombinationOdds(x, locale);
}
