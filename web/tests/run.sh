#!/usr/bin/env bash
# Runs the browser tests, one file at a time (each starts its own chromium):
#   web/tests/run.sh [NAME.test.js ...]
# AD_WEB_DIST     the built site (default build/web/dist)
# AD_DESKTOP_BIN  the desktop binary whose frames the page must match
#                 (default build/release/animal-dentist)
# CHROMIUM        the browser (default: chromium on PATH)
# Exits non-zero when any test fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
[ -d node_modules/puppeteer-core ] || { echo "run.sh: no test driver: run scripts/setup --web" >&2; exit 1; }
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(*.test.js)
passed=0
failed=0
for f in "${files[@]}"; do
  out=$(mktemp)
  node --test "$f" 2>&1 | tee "$out"
  p=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$out" | tail -1)
  n=$(sed -n 's/^# fail \([0-9]*\)$/\1/p' "$out" | tail -1)
  # A file that ran no test, or crashed before its summary, fails.
  if [ -z "$p" ] || [ -z "$n" ] || [ $((p + n)) -eq 0 ]; then
    echo "run.sh: $f reported no test"
    p=${p:-0}
    n=$((${n:-0} + 1))
  fi
  passed=$((passed + ${p:-0}))
  failed=$((failed + n))
  rm -f "$out"
done
echo "browser: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
