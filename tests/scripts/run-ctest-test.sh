#!/usr/bin/env bash
# run-ctest-test.sh ROOT: scripts/run-ctest fails a build without tests,
# repeats a test only for LeakSanitizer's tracer crash, and never repeats
# any other failure.
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixture() {
  cmake -S "$root/tests/fixtures/ctest-runner" -B "$work/$1" -DCASE="$1" > /dev/null || exit 1
  rm -f "$work/$1/runs"
}
runs() { wc -l < "$work/$1/runs"; }

fixture none
if "$root/scripts/run-ctest" "$work/none" > "$work/out" 2>&1; then echo "no tests passed"; exit 1; fi

fixture tracer
"$root/scripts/run-ctest" "$work/tracer" --retry-lsan-tracer > "$work/out" 2>&1 || { cat "$work/out"; echo "the tracer crash was not retried"; exit 1; }
[ "$(runs tracer)" -eq 2 ] || { echo "tracer: expected 2 runs, got $(runs tracer)"; exit 1; }
fixture tracer
if "$root/scripts/run-ctest" "$work/tracer" > "$work/out" 2>&1; then echo "retried without --retry-lsan-tracer"; exit 1; fi

# The same behind a label filter (the sanitizer pass leaves out -L jvm): the
# second run is of the test that crashed, not of its neighbour.
fixture labelled
rm -f "$work/labelled/steady"
"$root/scripts/run-ctest" "$work/labelled" --retry-lsan-tracer -LE jvm > "$work/out" 2>&1 || { cat "$work/out"; echo "labelled: the tracer crash was not retried"; exit 1; }
[ "$(runs labelled)" -eq 2 ] || { echo "labelled: expected 2 runs of the crashed test, got $(runs labelled)"; exit 1; }
[ "$(wc -l < "$work/labelled/steady")" -eq 1 ] || { echo "labelled: the passing test ran again"; exit 1; }

fixture plain
if "$root/scripts/run-ctest" "$work/plain" --retry-lsan-tracer > "$work/out" 2>&1; then echo "a plain failure passed"; exit 1; fi
[ "$(runs plain)" -eq 1 ] || { echo "plain: expected 1 run, got $(runs plain)"; exit 1; }
echo "run-ctest: all cases behave"
