# Shared by the real-X tests: sourced after the script has set `out`, with the script's
# own arguments still in "$@". Skips (exit 77) when the X tools are missing, re-runs the
# script inside its own Xvfb server, starts openbox and offers small helpers.
skip=77
missing=()
for tool in xvfb-run Xvfb openbox xdotool xprop xwininfo import convert compare; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: not installed: ${missing[*]} (Debian packages xvfb xauth openbox xdotool x11-utils imagemagick)"
  exit $skip
fi
mkdir -p "$out"

if [ -z "${VELVRA_INSIDE_X:-}" ]; then
  # Its own server on a free display, with a screen the windows fit on.
  VELVRA_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

log=$out/$(basename "$0" .sh).log
: >"$log"
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap finish EXIT

# Scripts may define `fail_context` to print more before the log.
fail() {
  echo "FAIL: $*"
  if declare -F fail_context >/dev/null; then fail_context; fi
  echo "--- program and window manager output:"
  cat "$log"
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

openbox >>"$log" 2>&1 &
pids+=($!)
wait_for xprop -root -notype _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"
# The root property appears before openbox manages windows; give it a moment more.
wait_for bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox not ready"

# "x y width height" of a window's client area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# Screenshots are cut from the screen, as a user sees it: `xwd -id` (and `xwd -root`)
# read overlapping windows of Qt's own colormap through xwd's multi-visual path, which
# returns them black although the screen shows them drawn.
grab() { import -window root -crop "$3x$4+$1+$2" +repage "$5"; }
# Some drawing: more than one colour.
drawn() { [ "$(convert "$1" -format %k info:)" -gt 1 ]; }
# The visible window with exactly this caption (decimal id), waiting up to ten seconds
# for it to appear; empty when none did.
await_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
