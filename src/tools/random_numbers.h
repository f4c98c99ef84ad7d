#pragma once
// The shared random draw of numbers without repetition, and where its seeds come from.
//
// The generator is the 32-bit linear congruential generator of the forecast (Lcg32 in
// forecast/prognoz_engine.h): Seed := Seed * 134775813 + 1 (mod 2^32), Random(n) = the upper 32
// bits of (new Seed) * n. Every call of GetRandomNumbers that returns numbers reseeds it once,
// from a SeedSource:
//  - an empty SeedSource takes the low 32 bits of the high-resolution clock, as the window does;
//  - SeedSequence(N) gives N, N + 1, N + 2, ... (mod 2^32): the k-th reseed of one run takes
//    N + k. drawmancer-cli --seed N and the tests use it to repeat a run exactly.
// A SeedSource is called only from the thread that runs the report.
#include "common/types.h"

#include <cstdint>
#include <functional>
#include <memory>

using SeedSource = std::function<std::uint32_t()>;

// N, N + 1, N + 2, ... (mod 2^32), one value per call. Copies share the counter, so a source
// handed down by value still counts the reseeds of the whole run.
SeedSource SeedSequence(std::uint32_t first);

// The next seed: source() when given, else the clock (Lcg32::ClockSeed).
std::uint32_t NextSeed(const SeedSource &source);

// GetRandomNumbers(Size, Source, Sort, Ascending): `size` values drawn without repetition from
// `source` (which is not changed). Empty unless 0 < size <= Length(source); then the generator
// is reseeded once (`seeds`), and size times i = Random(number of remaining values) picks the
// remaining value at position i, which is then removed from the remaining ones. With `sort` the
// result is sorted (ascending or descending). The result never holds a value twice if `source`
// has no repeats.
iArray GetRandomNumbers(int size, const iArray &source, bool sort, bool ascending,
                        const SeedSource &seeds = {});

// GetRandomNumbersOf(Size, FromAll, Sort, Ascending): GetRandomNumbers from all numbers 1..N
// when fromAll, else from the available numbers (GetAvailableNumbers: already normalised by the
// caller; empty means 1..N).
iArray GetRandomNumbersOf(int size, bool fromAll, bool sort, bool ascending, int lottoN,
                          const iArray &available, const SeedSource &seeds = {});
