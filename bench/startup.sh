#!/usr/bin/env bash
# Start-up of the main window against a bare Qt Widgets window with one button, both
# Release builds of the same compiler, run in turn in one Xvfb session with openbox.
# Time: from the exec of the program to its first frame sent to the X server (the
# preloaded probe of bench/startup/ notes the first image put to the server). Memory:
# peak resident set size from /usr/bin/time. Prints medians over the runs.
#   bench/startup.sh            21 measured runs of each after 3 warm-up runs
#   VELVRA_BENCH_RUNS=51 bench/startup.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${VELVRA_BENCH_RUNS:-21}
warmup=3
build=$top/build/bench-startup

if [ -z "${VELVRA_BENCH_INSIDE_X:-}" ]; then
  for tool in xvfb-run openbox /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh" >&2; exit 1; }
  done
  cmake -S "$top" -B "$build/program" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVELVRA_BENCH=ON >/dev/null
  cmake --build "$build/program" --target velvra >/dev/null
  cmake --build "$build/program" --target bench_bare_window startup_probe startup_launch >/dev/null
  helper_dir=$build/program/bench/startup
  export VELVRA_BENCH_INSIDE_X=1 VELVRA_BENCH_HELPERS=$helper_dir VELVRA_BENCH_PROGRAM=$build/program/mainwin/velvra
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0"
fi

helpers=$VELVRA_BENCH_HELPERS
work=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# One run: prints "<ms to first frame> <process CPU ms by then> <peak RSS in KiB>".
measure() {
  rm -f "$work/frame" "$work/rss"
  STARTUP_PROBE_OUT=$work/frame /usr/bin/time -f '%M' -o "$work/rss" \
    timeout 10 "$helpers/startup_launch" "$helpers/libstartup_probe.so" "$1" >/dev/null 2>&1 || true
  if [ ! -s "$work/frame" ]; then
    echo "no frame from $1" >&2
    exit 1
  fi
  echo "$(cut -d' ' -f1,2 "$work/frame") $(tail -n 1 "$work/rss")"
}

: >"$work/bare" && : >"$work/main"
for i in $(seq $((warmup + runs))); do
  # Alternate which goes first, so that neither always finds the caches warmer.
  if [ $((i % 2)) -eq 0 ]; then order=(bare main); else order=(main bare); fi
  for which in "${order[@]}"; do
    if [ "$which" = bare ]; then result=$(measure "$helpers/bench_bare_window"); else result=$(measure "$VELVRA_BENCH_PROGRAM"); fi
    [ "$i" -gt "$warmup" ] && echo "$result" >>"$work/$which"
  done
done

# median of column $1 of a file
median() { cut -d' ' -f"$1" "$2" | sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
range() { cut -d' ' -f"$1" "$2" | sort -n | awk 'NR==1 {lo=$1} {hi=$1} END {print lo " to " hi}'; }

bare_ms=$(median 1 "$work/bare")
main_ms=$(median 1 "$work/main")
bare_cpu=$(median 2 "$work/bare")
main_cpu=$(median 2 "$work/main")
bare_kib=$(median 3 "$work/bare")
main_kib=$(median 3 "$work/main")
ratio=$(awk -v m="$main_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", m / b}')
# Each main run beside the bare run of the same round: less swayed by the load of the
# moment than the ratio of the medians.
paired=$(paste -d' ' "$work/main" "$work/bare" | awk '{print $1 / $4}' | sort -n |
  awk '{v[NR]=$1} END {printf "%.2f", (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}')
verdict() { if awk "BEGIN {exit !($1)}"; then echo met; else echo MISSED; fi; }

echo "Start-up to the first frame, Xvfb + openbox, medians of $runs runs ($(nproc) cores, $(uname -r))"
row() {
  printf '  %-24s %8.1f ms (%s)   CPU %6.1f ms   peak RSS %5.1f MiB\n' "$1" "$2" "$(range 1 "$work/$3")" "$4" \
    "$(awk -v k="$5" 'BEGIN {print k / 1024}')"
}
row "bare window, one button" "$bare_ms" bare "$bare_cpu" "$bare_kib"
row "main window frmVelvra" "$main_ms" main "$main_cpu" "$main_kib"
echo "  main / bare: $ratio, median of paired rounds $paired (CPU $(awk -v m="$main_cpu" -v b="$bare_cpu" 'BEGIN {printf "%.2f", m / b}'))   goal <= 1.2: $(verdict "$ratio <= 1.2")"
echo "  main < 150 ms: $(verdict "$main_ms < 150")   main < 40 MB peak RSS: $(verdict "$main_kib * 1024 < 40000000")"
