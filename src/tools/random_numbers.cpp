/*
 * Provides the seed sources and the draw of distinct numbers that the pools and generators share.
 */
#include "tools/random_numbers.h"

#include "common/arrays.h"
#include "forecast/prognoz_engine.h"

#include <algorithm>

SeedSource SeedSequence(std::uint32_t first)
{
    auto next = std::make_shared<std::uint32_t>(first);
    return [next] { return (*next)++; }; // unsigned: wraps modulo 2^32
}

std::uint32_t NextSeed(const SeedSource &source) { return source ? source() : Lcg32::ClockSeed(); }

iArray GetRandomNumbers(int size, const iArray &source, bool sort, bool ascending, const SeedSource &seeds)
{
    // A request for more values than source holds returns empty rather than a shorter result, and
    // then no seed is taken from seeds.
    if (size <= 0 || size_t(size) > source.size()) return {};
    Lcg32 rng(NextSeed(seeds));
    iArray rest = source;
    iArray result;
    result.reserve(size_t(size));
    for (int k = 0; k < size; ++k) {
        // Example: from {1,2,3,4,5}, i = 2 takes 3 and leaves {1,2,4,5}, so the next Random is
        // taken over 4.
        const std::uint32_t i = rng.Random(std::uint32_t(rest.size()));
        result.push_back(rest[i]);
        rest.erase(rest.begin() + std::ptrdiff_t(i)); // keeps the order of the remaining values
    }
    if (sort) SortArray(result, ascending);
    return result;
}

iArray GetRandomNumbersOf(int size, bool fromAll, bool sort, bool ascending, int lottoN,
                          const iArray &available, const SeedSource &seeds)
{
    iArray source = available;
    // An empty available list also falls back to 1..lottoN, so the source is empty only when
    // lottoN gives no numbers.
    if (fromAll || source.empty()) source = AllNumbers(lottoN);
    return GetRandomNumbers(size, source, sort, ascending, seeds);
}
