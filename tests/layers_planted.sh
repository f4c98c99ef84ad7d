#!/usr/bin/env bash
# The include-direction check must catch a wrong include: plants one include of a higher floor
# into a copy of src/ per floor below shell and expects the check to name it and fail.
set -uo pipefail
here=$(dirname "$0")
check="$here/../scripts/check-layers.sh"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
status=0
for plant in "common/types.h:shell/panels.h" "tables/frequency.h:forecast/prognoz_engine.h" \
             "analyses/HotCold.cpp:forecast/combi_counters.h" "forecast/prognoz_engine.cpp:shell/settings.h" \
             "cli/cli.cpp:gui/mainform.h" "picture/drawsmap_paint.cpp:gui/mainform.h"; do
  file=${plant%%:*}; inc=${plant#*:}
  rm -rf "$tmp/src"; cp -r "$here/../src" "$tmp/src"
  printf '#include "%s"\n' "$inc" >>"$tmp/src/$file"
  out=$("$check" "$tmp/src"); rc=$?
  if [ $rc -ne 1 ] || ! grep -qF "$file" <<<"$out"; then
    echo "planted #include \"$inc\" in $file was not reported (exit $rc): $out"
    status=1
  fi
done
exit $status
