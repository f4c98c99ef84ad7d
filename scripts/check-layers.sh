#!/usr/bin/env bash
# Checks the direction of includes between the floors of src/: a file includes only its own
# floor and the floors below it.
#   common <- tables <- analyses <- forecast <- tools <- shell <- picture, charts <- gui, cli <- app
# Usage: check-layers.sh [SRC_DIR] (default: the src/ beside this script). Prints every wrong
# include and exits 1 when there is one.
set -uo pipefail
src=${1:-"$(dirname "$0")/../src"}
declare -A rank=([common]=0 [tables]=1 [analyses]=2 [forecast]=3 [tools]=4 [shell]=5 [picture]=6 [charts]=6 [gui]=7 [cli]=7 [app]=8)
bad=0
for floor in "${!rank[@]}"; do
  [ -d "$src/$floor" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}; rest=${rest#*:}
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*\)\/.*/\1/p' <<<"$rest")
    [ -n "$target" ] || continue
    [ -n "${rank[$target]+x}" ] || continue
    if [ "$target" != "$floor" ] && [ "${rank[$target]}" -ge "${rank[$floor]}" ]; then
      echo "wrong include direction: ${file#"$src"/} ($floor) includes $target: ${rest}"
      bad=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.inc' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src/$floor")
done
exit $bad
