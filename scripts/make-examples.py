#!/usr/bin/env python3
"""Writes the synthetic example draws files of examples/ (not real lottery results).

Each file holds 300 draws numbered from 1, one draw a line: the draw number, then the K balls in
the order they were drawn, separated by blanks. The draws come from a fixed-seed 32-bit linear
congruential generator (Seed := Seed * 134775813 + 1 mod 2^32, Random(n) = the upper 32 bits of
Seed * n), so the files are the same on every machine and every Python version.

Usage: scripts/make-examples.py [OUTPUT_DIR]   (default: examples/ beside this script's folder)
"""
import os
import sys

LOTTERIES = [(5, 36), (6, 45), (7, 49), (20, 80)]
DRAWS = 300
SEED = 20240601


class Lcg:
    def __init__(self, seed):
        self.seed = seed & 0xFFFFFFFF

    def random(self, n):
        """A number in 0..n-1."""
        self.seed = (self.seed * 134775813 + 1) & 0xFFFFFFFF
        return (self.seed * n) >> 32


def draw(rng, k, n):
    """K different balls out of 1..N in drawing order (a partial Fisher-Yates shuffle)."""
    urn = list(range(1, n + 1))
    balls = []
    for i in range(k):
        j = i + rng.random(n - i)
        urn[i], urn[j] = urn[j], urn[i]
        balls.append(urn[i])
    return balls


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "examples")
    os.makedirs(out, exist_ok=True)
    for index, (k, n) in enumerate(LOTTERIES):
        rng = Lcg(SEED + index)
        lines = []
        for number in range(1, DRAWS + 1):
            lines.append(" ".join(str(v) for v in [number] + draw(rng, k, n)))
        path = os.path.join(out, "%dx%d.txt" % (k, n))
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write("\n".join(lines) + "\n")
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
