// The text syntax of numbers, ranges, groups and codes on arbitrary text: every result is within
// its bounds, and every normal form written back parses to the same value.
#include "common/arrays.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

bool StrictlyAscending(const iArray &a) { return std::adjacent_find(a.begin(), a.end(), std::greater_equal<int>()) == a.end(); }

// A set read from a text of n characters: the numbers typed plus at most RangeFillLimit filled.
bool Bounded(size_t count, qsizetype n) { return qint64(count) <= qint64(n) + RangeFillLimit; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) return 0;
    // The first byte is the lottery's N for the available numbers; the rest is the text.
    const int lottoN = int(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const iArray numbers = ParseNumbers(text);
    FUZZ_CHECK(qsizetype(numbers.size()) <= text.size());
    for (int v : numbers) FUZZ_CHECK(v >= 0);

    const iArray range = ParseRangeText(text);
    FUZZ_CHECK(StrictlyAscending(range));
    FUZZ_CHECK(Bounded(range.size(), text.size()));
    for (int v : range) FUZZ_CHECK(v >= 0);
    // The compact form parses back to the same set.
    const QString compact = FormatRange(range);
    FUZZ_CHECK(ParseRangeText(compact) == range);

    const Edited<iArray> edit = ParseRangeEdit(text);
    FUZZ_CHECK(edit.value == range);
    FUZZ_CHECK(edit.text == compact);

    const Edited<iArray> control = ParseRangeControl(text);
    FUZZ_CHECK(StrictlyAscending(control.value));
    FUZZ_CHECK(Bounded(control.value.size(), text.size()));
    FUZZ_CHECK(ParseRangeControl(control.text).value == control.value);

    for (bool isControl : {false, true}) {
        const Edited<iArray2D> groups = isControl ? ParseRangeGroupsControl(text) : ParseRangeGroupsEdit(text);
        FUZZ_CHECK(qsizetype(groups.value.size()) <= text.size() + 1);
        size_t total = 0;
        for (const iArray &g : groups.value) {
            FUZZ_CHECK(StrictlyAscending(g));
            total += g.size();
        }
        FUZZ_CHECK(Bounded(total, text.size()));
    }

    // A consumer's small domain (sums of balls up to N(N+1)/2): the meaning is read whole, at
    // most one value lies outside the domain, and the text written back reads the same.
    const RangeDomain domain{0, lottoN * (lottoN + 1) / 2};
    const auto inDomain = [&](int v) { return v >= domain.lo && v <= domain.hi; };
    for (bool isControl : {false, true}) {
        const Edited<iArray> d = isControl ? ParseRangeControl(text, domain) : ParseRangeEdit(text, domain);
        FUZZ_CHECK(StrictlyAscending(d.value));
        FUZZ_CHECK(std::count_if(d.value.begin(), d.value.end(), [&](int v) { return !inDomain(v); }) <= 1);
        const Edited<iArray> again = isControl ? ParseRangeControl(d.text, domain) : ParseRangeEdit(d.text, domain);
        FUZZ_CHECK(again.value == d.value);
        FUZZ_CHECK(again.text == d.text);
        // Where the unbounded reading kept the whole meaning, both agree inside the domain.
        const Edited<iArray> whole = isControl ? control : edit;
        if (whole.text == d.text) {
            iArray a, b;
            std::copy_if(whole.value.begin(), whole.value.end(), std::back_inserter(a), inDomain);
            std::copy_if(d.value.begin(), d.value.end(), std::back_inserter(b), inDomain);
            FUZZ_CHECK(a == b);
        }
        const Edited<iArray2D> g = isControl ? ParseRangeGroupsControl(text, domain) : ParseRangeGroupsEdit(text, domain);
        for (const iArray &row : g.value) FUZZ_CHECK(StrictlyAscending(row));
        const Edited<iArray2D> g2 = isControl ? ParseRangeGroupsControl(g.text, domain) : ParseRangeGroupsEdit(g.text, domain);
        FUZZ_CHECK(g2.text == g.text);
    }

    const Edited<iArray2D> codes = ParseCodesEdit(text);
    for (const iArray &code : codes.value) {
        FUZZ_CHECK(code.size() == 3);
        for (int d : code) FUZZ_CHECK(d >= -1 && d <= 9);
    }
    FUZZ_CHECK(ParseCodesEdit(codes.text).value == codes.value);

    const Edited<iArray> available = GetAvailableNumbers(text, lottoN);
    FUZZ_CHECK(StrictlyAscending(available.value));
    FUZZ_CHECK(qsizetype(available.value.size()) <= std::max(lottoN, 0));
    for (int v : available.value) FUZZ_CHECK(v >= 1 && v <= lottoN);
    FUZZ_CHECK(lottoN < 1 || !available.value.empty());
    FUZZ_CHECK(GetAvailableNumbers(available.text, lottoN).value == available.value);
    return 0;
}
