#!/usr/bin/env bash
# Runs every fuzz target for a fixed time (FUZZ_SECONDS, default 60) on its corpus in
# fuzz/corpus/<target>, in a clang build of its own (build-fuzz). New inputs go to a scratch
# folder, so the corpus in the repository stays as committed. A crash, a time-out or an
# out-of-memory input fails the run; the input is kept as fuzz-artifacts/<target>/crash-...
# (replay: build-fuzz/fuzz/fuzz_<target> fuzz-artifacts/<target>/crash-...) and belongs in the
# corpus once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
targets=(drawsfile syntax filters)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DDRAWMANCER_FUZZ=ON -DDRAWMANCER_TESTS=OFF
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The targets run side by side (the suite has finished; CI has two cores), each for its time.
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$scratch/$t" "fuzz-artifacts/$t"
  echo "== fuzz_$t for ${seconds} s"
  build-fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="fuzz-artifacts/$t/" "$scratch/$t" "fuzz/corpus/$t" \
      > "$scratch/$t.log" 2>&1 &
  pids+=($!)
done
passed=0
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "== fuzz_$t passed"
    grep -E '^(Done|stat::)' "$scratch/$t.log" || true
  else
    failed=$((failed + 1))
    tail -n 60 "$scratch/$t.log"
    echo "== fuzz_$t FAILED; the input is in fuzz-artifacts/$t/"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
