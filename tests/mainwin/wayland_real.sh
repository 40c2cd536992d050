#!/usr/bin/env bash
# The built program on a Wayland desktop as most users have one: a compositor (weston,
# headless) with Xwayland, and Qt's Wayland plugin installed. Left to choose, the
# program must come up as an X client on Xwayland, where the desktop's window manager
# can keep it on top and place it; with QT_QPA_PLATFORM=wayland, the user's choice, it
# must run as a Wayland client and make no X window; with DISPLAY naming no X server it
# must still start, on Wayland. Logs go to the output folder. Exits 77 (skipped) when
# weston, Xwayland, the X tools or Qt's Wayland plugin are missing.
#   wayland_real.sh <path to velvra> <Qt's platform plugin folder> <output folder>
set -euo pipefail

program=${1:?path to velvra}
plugins=${2:?folder of Qt platform plugins}
out=${3:?output folder}
skip=77
caption="Velvra iz koordinat"

missing=()
for tool in weston Xwayland xdotool xprop; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -e "$plugins/libqwayland-generic.so" ] || missing+=("$plugins/libqwayland-generic.so")
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: not installed: ${missing[*]} (Debian packages weston xwayland qt6-wayland xdotool x11-utils)"
  exit $skip
fi
mkdir -p "$out"

# Its own runtime folder (mktemp makes it private, as Wayland wants), so its sockets
# meet no other session's.
runtime=$(mktemp -d)
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap finish EXIT

weston_log=$out/weston.log
fail() {
  echo "FAIL: $*"
  echo "--- weston and Xwayland:"
  cat "$weston_log" "$out/weston.out" 2>/dev/null || true
  exit 1
}

wait_seconds=10
source "$(dirname "$0")/../real_x/wait_for.sh"

rm -f "$weston_log"
env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" weston --no-config --backend=headless-backend.so --xwayland \
  --socket=velvra --idle-time=0 --log="$weston_log" >"$out/weston.out" 2>&1 &
weston_pid=$!
pids+=("$weston_pid")
# weston names the X display it has taken for Xwayland in its log; it starts the X
# server at the first X client.
x_display() { sed -n 's/.*xserver listening on display \(:[0-9][0-9]*\).*/\1/p' "$weston_log" | head -n 1; }
wait_for test -S "$runtime/velvra" || fail "weston made no Wayland socket"
wait_for grep -q 'xserver listening on display :' "$weston_log" || fail "weston offers no X display"
xdisplay=$(x_display)
echo "weston on $runtime/velvra, Xwayland on $xdisplay"

# The program in a session of only these variables (none of the caller's desktop);
# libwayland writes every message the program sends to the compositor to its log.
start() {
  local log=$1
  shift
  env -i PATH="$PATH" HOME="${HOME:-$runtime}" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=velvra \
    XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1 "$@" "$program" >"$log" 2>&1 &
  pids+=($!)
  program_pid=$!
}
on_x() { DISPLAY=$xdisplay xdotool search --name "^$caption\$" 2>/dev/null || true; }
visible_on_x() { DISPLAY=$xdisplay xdotool search --onlyvisible --name "^$caption\$"; }
# Its main window made a Wayland toplevel with its caption and drew into it.
wayland_toplevel() {
  grep -q "xdg_toplevel@[0-9]*\.set_title(\"$caption\")" "$1" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$1"
}
running() { kill -0 "$program_pid" 2>/dev/null; }
stop() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}

# 1. Left to choose, on a desktop that also offers an X server.
log=$out/left-to-choose.log
start "$log" DISPLAY="$xdisplay"
wait_for visible_on_x ||
  { tail -n 40 "$log"; fail "no X window titled \"$caption\" on Xwayland's display $xdisplay"; }
window=$(on_x | head -n 1)
owner=$(DISPLAY=$xdisplay xprop -id "$window" _NET_WM_PID | awk '{print $3}')
[ "$owner" = "$program_pid" ] || fail "the X window $window belongs to process $owner, not to the program ($program_pid)"
grep -q 'wl_display@1\.' "$log" && { tail -n 40 "$log"; fail "it spoke Wayland besides X"; }
running || fail "the program ended"
echo "left to choose: X window $window of process $program_pid on $xdisplay, no Wayland connection"
stop

# 2. The user's choice: Wayland, although an X server is at hand.
log=$out/user-chose-wayland.log
start "$log" DISPLAY="$xdisplay" QT_QPA_PLATFORM=wayland
wait_for wayland_toplevel "$log" || { tail -n 40 "$log"; fail "with QT_QPA_PLATFORM=wayland no Wayland window appeared"; }
[ -z "$(on_x)" ] || fail "with QT_QPA_PLATFORM=wayland a window appeared on X: $(on_x)"
running || { tail -n 40 "$log"; fail "with QT_QPA_PLATFORM=wayland the program ended"; }
echo "QT_QPA_PLATFORM=wayland: a Wayland window of process $program_pid, none on X"
stop

# 3. DISPLAY names no X server (a free display number): the program still starts,
# on Wayland.
for n in $(seq 50 89); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
done
log=$out/no-x-server.log
start "$log" DISPLAY=":$n"
wait_for wayland_toplevel "$log" || { tail -n 40 "$log"; fail "with DISPLAY=:$n and no server there, no Wayland window appeared"; }
running || { tail -n 40 "$log"; fail "with DISPLAY=:$n and no server there, the program ended"; }
echo "DISPLAY=:$n without a server: a Wayland window of process $program_pid"
stop

kill -0 "$weston_pid" 2>/dev/null || fail "weston ended during the test"
echo "PASS: logs in $out"
