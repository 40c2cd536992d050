#!/usr/bin/env bash
# Opening cost of the map and about windows, measured in a Release build under Xvfb
# with openbox: from the click on each main-window button to the first frame of its
# window (first opening and median of the rest), peak resident memory with all six
# windows open, and the growth of resident memory over 200 rounds of opening and
# closing every window, counted from the end of the first round.
#   bench/maps_open.sh            21 openings of each window, 200 rounds
#   bench/maps_open.sh 51 500
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21}
rounds=${2:-200}
build=$top/build/bench-maps

for tool in xvfb-run openbox; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh" >&2; exit 1; }
done
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELVRA_BENCH=ON >/dev/null
cmake --build "$build" --target bench_maps_open >/dev/null

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
  "$0" "$1" "$2" 2>/dev/null
  status=$?
  kill $wm
  exit $status
' "$build/bench/maps/bench_maps_open" "$runs" "$rounds"
