#pragma once
// The fixture family of the hot/cold and even/consecutive tests: the draws files of
// tests/data/an1_draws and the golden report files of tests/data/an1_golden.
#include "test_lottery.h"

namespace an1 {

using namespace testlot;

inline Lottery LoadFixture(const QString &name) { return LoadLotteryFile(DataPath(QStringLiteral("an1_draws/") + name)); }

// Compares with tests/data/an1_golden/<name>; AN1_UPDATE_GOLDEN=1 rewrites the file instead.
inline void ExpectGolden(const Report &r, const QString &name)
{
    ExpectGoldenFile(GoldenText(r), DataPath(QStringLiteral("an1_golden/") + name), "AN1_UPDATE_GOLDEN");
}

} // namespace an1
