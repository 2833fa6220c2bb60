#!/usr/bin/env bash
# Start-up budget: starts the app and the bare baseline window side by side, several
# runs each, and reports start-to-first-frame and resident memory with their ratio.
#   bench/startup.sh [--tsv] [RUNS]   (uses build/release, building it if needed)
# --tsv prints one line per figure for bench/run: name, app, baseline, unit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tsv=false
if [ "${1:-}" = "--tsv" ]; then tsv=true; shift; fi
runs="${1:-7}"
build="${CANDLE_BUILD_DIR:-$root/build/release}"
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target candlecalc bench_baseline >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" CANDLE_FIRST_FRAME_PROBE=1500
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# One run: prints "<ms to first frame> <max resident KiB>".
measure() {
  local out start frame rss
  out="$(mktemp)"
  start="$(date +%s%N)"
  /usr/bin/time -f 'rss %M' -o "$out.time" "$@" >"$out" 2>/dev/null
  frame="$(awk '/^first-frame/ {print $2}' "$out")"
  rss="$(awk '/^rss/ {print $2}' "$out.time")"
  rm -f "$out" "$out.time"
  echo "$(( (frame - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

app_ms=(); app_kb=(); base_ms=(); base_kb=()
for _ in $(seq "$runs"); do
  read -r ms kb < <(measure "$build/bench/baseline/bench_baseline"); base_ms+=("$ms"); base_kb+=("$kb")
  read -r ms kb < <(measure "$build/candlecalc" --data-dir "$data"); app_ms+=("$ms"); app_kb+=("$kb")
done

am="$(printf '%s\n' "${app_ms[@]}" | median)"; bm="$(printf '%s\n' "${base_ms[@]}" | median)"
ak="$(printf '%s\n' "${app_kb[@]}" | median)"; bk="$(printf '%s\n' "${base_kb[@]}" | median)"
if $tsv; then
  printf 'Startup/FirstFrame\t%s\t%s\tms\n' "$am" "$bm"
  printf 'Startup/Memory\t%s\t%s\tKiB\n' "$ak" "$bk"
  exit 0
fi
echo "runs: $runs each, medians (budget: app within 1.5x of baseline)"
printf '%-22s %10s %10s %7s\n' "" "app" "baseline" "ratio"
printf '%-22s %10s %10s %7s\n' "start to first frame" "${am} ms" "${bm} ms" "$(awk "BEGIN {printf \"%.2f\", $am/$bm}")"
printf '%-22s %10s %10s %7s\n' "resident memory" "$((ak / 1024)) MiB" "$((bk / 1024)) MiB" "$(awk "BEGIN {printf \"%.2f\", $ak/$bk}")"
