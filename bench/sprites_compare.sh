#!/bin/sh
# Runs the sprite benchmark of the engine and of its two peers one after the
# other and prints the engine's frame rate as a ratio to theirs.
#   bench/sprites_compare.sh BUILD_DIR
# SFML needs an X display: it runs under xvfb-run (Debian's xvfb).
set -e
build=${1:-build}
out=$(mktemp -d)
reps="--benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_format=json"
SDL_VIDEODRIVER=offscreen "$build/bench/bench_sprites" $reps >"$out/engine.json"
SDL_VIDEODRIVER=offscreen "$build/bench/bench_sprites_sdl" $reps >"$out/sdl.json"
xvfb-run -a -s "-screen 0 1024x1280x24" "$build/bench/bench_sprites_sfml" $reps >"$out/sfml.json"
python3 - "$out" <<'PY'
import json, sys, os
d = sys.argv[1]
def load(name):
    runs = json.load(open(os.path.join(d, name)))["benchmarks"]
    return {r["run_name"]: r for r in runs if r.get("aggregate_name") == "median"}
e, s, f = load("engine.json"), load("sdl.json"), load("sfml.json")
for name, r in e.items():
    if name.startswith("BM_EnginePrepare"):
        print(f"{name:32s} {r['us_per_sprite']:.4f} us per sprite, {r['draw_calls']:.0f} draw calls a frame")
    if name.startswith("BM_FillRate"):
        print(f"{name:32s} {r['Mpix_per_s']/1e6 if r['Mpix_per_s'] > 1e5 else r['Mpix_per_s']:.0f} Mpixel/s blended, {r['fps']:.1f} fps")
print(f"{'sprites':>8s} {'engine fps':>11s} {'draw calls':>10s} {'SDL fps':>8s} {'SFML fps':>9s} {'vs SDL':>7s} {'vs SFML':>8s}")
for n in (1000, 10000, 50000):
    er = e[f"BM_EngineFrame/{n}/real_time"]
    sr = s.get(f"BM_SdlRenderGeometry/{n}/real_time")
    fr = f.get(f"BM_SfmlVertexArray/{n}/real_time")
    sf = sr["fps"] if sr else float("nan")
    ff = fr["fps"] if fr else float("nan")
    print(f"{n:8d} {er['fps']:11.1f} {er['draw_calls']:10.0f} {sf:8.1f} {ff:9.1f} {er['fps']/sf:7.2f} {er['fps']/ff:8.2f}")
PY
rm -rf "$out"
