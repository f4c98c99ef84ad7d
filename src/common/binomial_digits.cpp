/*
 * Computes C(n, k) exactly as a decimal string. It holds the value in a vector of base 10^9 limbs
 * and, at each step i, multiplies in place by n-k+i and then divides exactly by i. After step i
 * the vector holds C(n-k+i, i). For n = 5 it uses k = 2 and passes through 4 and then 10.
 */
#include "common/binomial_digits.h"

#include <algorithm>
#include <cstdint>
#include <vector>

QString BinomialDigits(qint64 n, qint64 k)
{
    if (k < 0 || n < 0 || k > n) return QStringLiteral("0");
    // Symmetry cuts the loop to the smaller side, so C(255, 250) takes 5 steps, not 250.
    k = std::min(k, n - k);
    // Little-endian limbs of nine decimal digits; r * (n - k + i) / i stays exact at every step.
    constexpr std::uint64_t base = 1000000000;
    std::vector<std::uint64_t> r{1};
    for (qint64 i = 1; i <= k; ++i) {
        const std::uint64_t mul = std::uint64_t(n - k + i);
        std::uint64_t carry = 0;
        for (std::uint64_t &limb : r) {
            const std::uint64_t v = limb * mul + carry;
            limb = v % base;
            carry = v / base;
        }
        for (; carry != 0; carry /= base) r.push_back(carry % base);
        std::uint64_t rest = 0;
        for (size_t j = r.size(); j-- > 0;) {
            const std::uint64_t v = rest * base + r[j];
            r[j] = v / std::uint64_t(i);
            rest = v % std::uint64_t(i);
        }
        while (r.size() > 1 && r.back() == 0) r.pop_back();
    }
    QString digits = QString::number(r.back());
    // Only the top limb is printed unpadded; each lower limb is zero-padded to nine digits, so
    // limbs {5, 1} print as "1000000005".
    for (size_t j = r.size() - 1; j-- > 0;) digits += QString::number(r[j]).rightJustified(9, QLatin1Char('0'));
    return digits;
}
