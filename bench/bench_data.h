#pragma once
// The 20-of-80 draws the analysis benchmarks run on.
#include "shell/drawsfile.h"

#include <QFileInfo>

#include <algorithm>
#include <random>

// The real 20-of-80 history when it is there, otherwise 10,000 random draws from `seed`.
inline Lottery LoadKeno(unsigned seed)
{
    const QString path = QStringLiteral(SHARED_DATA_DIR "/20x80-hu-keno.txt");
    if (QFileInfo::exists(path)) {
        LoadResult load = LoadDrawsFile(path, 20, 80, Lang::Eng);
        if (load.valid) return load.lottery;
    }
    Lottery l;
    l.K = 20;
    l.N = 80;
    std::mt19937 gen(seed);
    iArray pool(80);
    for (int d = 1; d <= 10000; ++d) {
        for (int v = 0; v < 80; ++v) pool[size_t(v)] = v + 1;
        std::shuffle(pool.begin(), pool.end(), gen);
        iArray row{d};
        row.insert(row.end(), pool.begin(), pool.begin() + 20);
        l.draws.push_back(row);
    }
    l.ComputeDerived();
    return l;
}
