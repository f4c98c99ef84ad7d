// Wheel sizes reached within the default 10 s budget: the Steiner systems (where the optimum is
// known and must be reached) and lotto-sized wheels (size and ratio to the Schönheim bound of
// the covering they contain, t if t).
//   wheel_bench [SECONDS] [SEED]
#include "tools/wheel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1u;
    struct Case { WheelParams p; long known; };
    const Case cases[] = {{{7, 3, 2, 2}, 7},     {{9, 3, 2, 2}, 12},   {{13, 4, 2, 2}, 13},  {{8, 4, 3, 3}, 14},
                          {{10, 4, 3, 3}, 30},   {{11, 5, 4, 4}, 66},  {{20, 6, 3, 3}, 0},   {{24, 6, 4, 4}, 0},
                          {{30, 6, 3, 6}, 0}};
    int failed = 0;
    for (const Case &c : cases) {
        const auto t0 = std::chrono::steady_clock::now();
        const WheelSearchResult r = GenerateWheel(c.p, seconds, seed);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const auto check = CheckWheel(r.tickets, c.p);
        const long bound = c.p.t == c.p.m ? long(SchoenheimBound(c.p.v, c.p.k, c.p.t)) : 0;
        // The Schönheim bound is a bound only for t = m.
        char ratio[64] = "no bound for t < m";
        if (bound > 0) std::snprintf(ratio, sizeof ratio, "bound %5ld  ratio %.3f", bound, double(r.tickets.size()) / double(bound));
        std::printf("(%2d,%d,%d,%d)  %5zu tickets (greedy %4lld)  %-28s  %s  %6.2f s%s\n", c.p.v, c.p.k, c.p.t, c.p.m,
                    r.tickets.size(), (long long)r.greedySize, ratio, check && check->holds ? "verified" : "NOT VERIFIED", s,
                    c.known && long(r.tickets.size()) != c.known ? "  MISSED the optimum" : "");
        if ((c.known && long(r.tickets.size()) != c.known) || !check || !check->holds) ++failed;
    }
    return failed ? 1 : 0;
}
