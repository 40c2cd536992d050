#!/usr/bin/env bash
# The built program in a real X session (Xvfb with openbox), used as a user would:
# "Na vrhu" must put _NET_WM_STATE_ABOVE on the same X window without moving it, and
# "Navadno" must take it off again. Leaves a screenshot of each state in the output
# folder. Exits 77 (skipped) when the X tools are not installed.
#   on_top_real_x.sh <path to velvra> <output folder>
set -euo pipefail

program=${1:?path to velvra}
out=${2:?output folder}
source "$(dirname "$0")/../real_x/session.sh"

"$program" >>"$log" 2>&1 &
pids+=($!)
window=$(await_window "Velvra iz koordinat")
[ -n "$window" ] || fail "no window titled \"Velvra iz koordinat\" appeared"

state() { xprop -id "$window" _NET_WM_STATE; }
geometry() { xwininfo -id "$window" | grep -E 'Absolute upper-left|Width:|Height:' | tr -s ' ' | tr '\n' ' '; }
has_above() { state | grep -q '_NET_WM_STATE_ABOVE'; }
# The screen as a user sees it, once the window (in front in every shot) shows some
# drawing there. Not `xwd -root`: over another Qt window its multi-visual path returns
# this one black although the screen shows it drawn.
shot() {
  local x y w h
  read -r x y w h < <(client_geometry "$window")
  for _ in $(seq 30); do
    import -window root "$out/$1.png"
    drawn "$out/$1.png[${w}x$h+$x+$y]" && return 0
    sleep 0.1
  done
  fail "the window shows nothing on the screen: $out/$1.png"
}
# Option centres in the client area: frame at (6000, 240) twips, options at (120, 360)
# and (120, 720) inside it, 1095 x 255 each; the click lands on the text.
click_option() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}
na_vrhu() { click_option 440 48; }
navadno() { click_option 440 72; }

wait_for bash -c "xwininfo -id $window | grep -q IsViewable" || fail "window not viewable"
sleep 0.3  # let openbox finish placing and decorating it
start=$(geometry)
echo "window $window at: $start"
[ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" = 518 ] || fail "client width is not 518 px: $start"
[ "$(xwininfo -id "$window" | awk '/Height:/ {print $2}')" = 255 ] || fail "client height is not 255 px: $start"
has_above && fail "above from the start: $(state)"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 window icon"
shot ordinary

# Enter on the focused "OK" answers, and the coordinate labels show eight decimals
# whole: the strip past their designed width (lblYYst and lblXXst from 104 px, 105 wide;
# the text is 17 characters) holds the last digits.
ink() {  # colours in a strip of the client area: x y width height
  local x y w h
  read -r x y w h < <(client_geometry "$window")
  import -window root -crop "$3x$4+$((x + $1))+$((y + $2))" +repage "$out/strip.png"
  convert "$out/strip.png" -format %k info:
}
[ "$(ink 209 128 28 34)" -eq 1 ] || fail "the coordinate labels show something before any answer"
xdotool windowactivate --sync "$window" type --delay 20 "460000.12345679"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "100000.98765432"
xdotool key --clearmodifiers Tab Return
for _ in $(seq 30); do [ "$(ink 209 128 28 34)" -gt 1 ] && break; sleep 0.1; done
[ "$(ink 209 128 28 34)" -gt 1 ] || fail "Enter on \"OK\" showed no whole coordinate: $out/answer.png"
shot answer

na_vrhu
wait_for has_above || fail "\"Na vrhu\" did not set _NET_WM_STATE_ABOVE: $(state)"
sleep 0.2
[ "$(geometry)" = "$start" ] || fail "moved on \"Na vrhu\": $start -> $(geometry)"
shot on-top
echo "on top: $(state)"

# Selecting it again changes nothing.
na_vrhu
sleep 0.3
has_above || fail "second \"Na vrhu\" lost the above state"
[ "$(geometry)" = "$start" ] || fail "moved on the second \"Na vrhu\""

navadno
wait_for bash -c "! xprop -id $window _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
  fail "\"Navadno\" did not clear _NET_WM_STATE_ABOVE: $(state)"
sleep 0.2
[ "$(geometry)" = "$start" ] || fail "moved on \"Navadno\": $start -> $(geometry)"
echo "ordinary again: $(state)"

# The same X window all along: it was never re-created.
xdotool search --onlyvisible --name '^Velvra iz koordinat$' | grep -qx "$window" || fail "the X window was replaced"

# Position of a window in the window manager's stacking order, bottom first.
stack_index() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n' |
    grep -nx "$(printf '0x%x' "$1")" | cut -d: -f1
}
main_above_map() {
  local m s
  m=$(stack_index "$window") && s=$(stack_index "$map") && [ -n "$m" ] && [ -n "$s" ] && [ "$m" -gt "$s" ]
}

# On top, the main window stays above a map window opened after it ("Karte TTN5" at
# 3960, 1920 twips, 1095 x 375); back to ordinary, it is raised above it.
na_vrhu
wait_for has_above || fail "\"Na vrhu\" did not set _NET_WM_STATE_ABOVE the second time"
xdotool mousemove --window "$window" 300 140 click 1
map=$(await_window "Razporeditev listov TTN5")
[ -n "$map" ] || fail "\"Karte TTN5\" opened no window"
sleep 0.3
main_above_map || fail "on top, yet below the map window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
shot on-top-over-map
navadno
wait_for bash -c "! xprop -id $window _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" || fail "\"Navadno\" did not clear the state"
sleep 0.3
main_above_map || fail "ordinary again, but not raised above the map window"
[ "$(geometry)" = "$start" ] || fail "moved: $start -> $(geometry)"

# Closing the main window leaves the map window and the program running; closing
# that one too ends the program.
program_pid=${pids[1]}
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
wait_for bash -c "! xwininfo -id $window 2>/dev/null | grep -q IsViewable" || fail "Alt+F4 did not close the main window"
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with the map window still open"
xwininfo -id "$map" | grep -q IsViewable || fail "the map window closed with the main window"
xdotool windowactivate --sync "$map" key --clearmodifiers alt+F4
wait_for bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end with its last window"
echo "PASS: screenshots in $out"
