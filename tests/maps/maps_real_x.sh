#!/usr/bin/env bash
# The built program in a real X session (Xvfb with openbox), used as a user would: each
# of the five buttons opens its window with its caption and icon, centred, as an
# ordinary window with a taskbar entry; a second press brings the open one to the
# front; with "Na vrhu" chosen the main window stays above all five; closing the main
# window leaves the others running. Every window, in front, must show its content on the
# screen, each map its picture pixel for pixel; a screenshot of each goes to the output
# folder. Exits 77 (skipped) when the X tools are not installed.
#   maps_real_x.sh <path to velvra> <output folder> <folder of the pictures>
set -euo pipefail

program=${1:?path to velvra}
out=${2:?output folder}
pictures=${3:?folder of the pictures}
source "$(dirname "$0")/../real_x/session.sh"

# The one visible window with exactly this caption (decimal id), or nothing.
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
count_windows() { find_window "$1" | grep -c . || true; }
hex() { printf '0x%x' "$1"; }
# Client windows from bottom to top, as openbox stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed -e 's/.*# //' -e 's/,//g'; }
topmost() { stacking | awk '{print $NF}'; }
# Position of a window in the stacking order, 1 at the bottom.
place_of() { stacking | tr ' ' '\n' | grep -nx "$(hex "$1")" | cut -d: -f1; }
fail_context() { echo "--- stacking (bottom to top): $(stacking)"; }
icon_sizes() { xprop -id "$1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' '; }
# The picture, unscaled, from the point x,y of the screenshot, over w x h pixels.
shows_picture() {
  local shot=$1 picture=$2 x=$3 y=$4 w=$5 h=$6
  [ "$(compare -metric AE "${picture}[${w}x$h+0+0]" "${shot}[${w}x$h+$x+$y]" null: 2>&1)" = 0 ]
}
# Saves the client area of a window in front as <name>.png once it shows what it should
# (a window is drawn a moment after it is mapped), or fails. A picture is given by its
# file and where it shows: "KartaTK.gif 2 2 948 645"; "-" asks only for some drawing.
shot() {
  local w=$1 name=$2 picture=${3:--} file=$out/$2.png x y cw ch
  read -r x y cw ch < <(client_geometry "$w")
  for _ in $(seq 30); do
    grab "$x" "$y" "$cw" "$ch" "$file"
    if [ "$picture" = - ]; then
      drawn "$file" && return 0
    else
      # shellcheck disable=SC2086
      set -- $picture
      shows_picture "$file" "$pictures/$1" "$2" "$3" "$4" "$5" && return 0
    fi
    sleep 0.1
  done
  if [ "$picture" = - ]; then
    fail "$name shows nothing on the screen: $file"
  else
    fail "$name does not show $picture on the screen: $file"
  fi
}
# Clicks a point of the main window's client area, bringing the window up first (the
# map windows, centred too, cover it).
click() {
  xdotool windowactivate --sync "$main"
  xdotool mousemove --window "$main" "$1" "$2" click 1
}

"$program" >>"$log" 2>&1 &
app=$!
pids+=($app)
main=$(await_window "Velvra iz koordinat")
[ -n "$main" ] || fail "no main window appeared"
wait_for bash -c "xwininfo -id $main | grep -q IsViewable" || fail "main window not viewable"
sleep 0.3
shot "$main" frmVelvra

screen_w=$(xwininfo -root | awk '/Width:/ {print $2}')
screen_h=$(xwininfo -root | awk '/Height:/ {print $2}')

# Button centres in the main window's client area (designed twips / 15), then the
# window each opens: caption, client size, whether its size is fixed, its icon sizes,
# and its picture with the part of the client area where it shows: inside the picture
# box's two-pixel border (the index maps' boxes reach past the client area), for
# frmKartaTTN inside two such borders and left of and above the scroll bars.
buttons=(
  "336 36|O programu|466 198|fixed|Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) |frmHelp|-"
  "336 68|Razporeditev listov TTN5 in TTN10|935 671|sizable|Icon (16 x 16) |frmKartaTTN|KartaTTN.gif 4 4 912 648"
  "300 140|Razporeditev listov TTN5|942 647|fixed|Icon (16 x 16) |frmKartaTTN5|KartaTTN5.gif 2 2 940 645"
  "380 140|Razporeditev listov TTN10|935 633|fixed|Icon (16 x 16) |frmKartaTTN10|KartaTTN10.gif 2 2 933 631"
  "460 140|Razporeditev listov TK25|950 649|fixed|Icon (16 x 16) |frmKartaTK|KartaTK.gif 2 2 948 645"
)
declare -A opened
for entry in "${buttons[@]}"; do
  IFS='|' read -r at caption size kind icons name picture <<<"$entry"
  # shellcheck disable=SC2086
  click $at
  wait_for bash -c "xdotool search --onlyvisible --name '^$caption\$' | grep -q ." || fail "\"$caption\" did not open"
  w=$(find_window "$caption")
  wait_for bash -c "xwininfo -id $w | grep -q IsViewable" || fail "\"$caption\" not viewable"
  sleep 0.3
  opened[$name]=$w
  read -r x y cw ch < <(client_geometry "$w")
  [ "$cw $ch" = "$size" ] || fail "$name: client $cw x $ch, not $size"
  # Centred on the screen (openbox has no panel here, the whole screen is available).
  ex=$(((screen_w - cw) / 2)) ey=$(((screen_h - ch) / 2))
  [ $((x - ex)) -ge -1 ] && [ $((x - ex)) -le 1 ] && [ $((y - ey)) -ge -1 ] && [ $((y - ey)) -le 1 ] ||
    fail "$name at $x,$y, not centred at $ex,$ey"
  [ "$(icon_sizes "$w")" = "$icons" ] || fail "$name: icons $(icon_sizes "$w"), not $icons"
  xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL || fail "$name is not a normal window"
  xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'not found' || fail "$name has an owner window"
  hints=$(xprop -id "$w" WM_NORMAL_HINTS)
  if [ "$kind" = fixed ]; then
    grep -q "minimum size: ${size/ / by }" <<<"$hints" && grep -q "maximum size: ${size/ / by }" <<<"$hints" ||
      fail "$name can be resized: $hints"
  else
    # Resizable up to where its scroll ranges still fit 16 bits.
    grep -q "maximum size: 3896 by 3423" <<<"$hints" || fail "$name: not resizable up to 3896 x 3423: $hints"
  fi
  [ "$(topmost)" = "$(hex "$w")" ] || fail "$name did not open in front"
  shot "$w" "$name" "$picture"
  echo "$name: \"$caption\" at $x,$y, $cw x $ch, $kind, $icons"
done

# A request for more than that is held to it, and memory stays bounded on the way.
ttn=${opened[frmKartaTTN]}
xdotool windowsize "$ttn" 32767 32767
wait_for bash -c "xwininfo -id $ttn | grep -q 'Width: 3896'" || fail "frmKartaTTN not held at 3896 px: $(client_geometry "$ttn")"
read -r _ _ cw ch < <(client_geometry "$ttn")
[ "$cw $ch" = "3896 3423" ] || fail "frmKartaTTN at $cw x $ch, not held at 3896 x 3423"
rss=$(awk '/VmHWM/ {print $2}' "/proc/$app/status")
[ "$rss" -lt 600000 ] || fail "peak memory $rss kB after the large resize"
echo "frmKartaTTN held at $cw x $ch; peak memory $rss kB"
xdotool windowsize "$ttn" 935 671
wait_for bash -c "xwininfo -id $ttn | grep -q 'Width: 935'" || fail "frmKartaTTN did not shrink back"

# A second press brings the open one to the front, where it was left; no second one.
tk=${opened[frmKartaTK]}
xdotool windowmove "$tk" 40 30
sleep 0.3
read -r moved_x moved_y _ < <(client_geometry "$tk")
xdotool windowactivate --sync "${opened[frmKartaTTN]}"
sleep 0.2
[ "$(topmost)" = "$(hex "${opened[frmKartaTTN]}")" ] || fail "frmKartaTTN not in front after activating it"
click 460 140
wait_for bash -c "[ \"\$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //')\" = $(hex "$tk") ]" ||
  fail "second \"Karte TK25\" did not bring frmKartaTK to the front"
[ "$(count_windows 'Razporeditev listov TK25')" = 1 ] || fail "a second frmKartaTK"
read -r x y _ < <(client_geometry "$tk")
[ "$x $y" = "$moved_x $moved_y" ] || fail "frmKartaTK moved from $moved_x,$moved_y to $x,$y"
echo "second press: frmKartaTK in front at $x,$y"

# "Na vrhu": the main window stays above all five, whichever is active.
click 440 48
wait_for bash -c "xprop -id $main _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" || fail "\"Na vrhu\" did not take effect"
for name in frmHelp frmKartaTTN frmKartaTTN5 frmKartaTTN10 frmKartaTK; do
  w=${opened[$name]}
  xdotool windowactivate --sync "$w"
  sleep 0.2
  [ "$(topmost)" = "$(hex "$main")" ] || fail "$name came above the main window while \"Na vrhu\""
  [ "$(place_of "$w")" -lt "$(place_of "$main")" ] || fail "$name not below the main window"
done
# The main window, in front, is drawn over them.
shot "$main" on-top-main
grab 0 0 "$screen_w" "$screen_h" "$out/on-top-desktop.png"
echo "on top: main window above all five: $(stacking)"

# Closing the main window leaves the others open and the program running.
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+F4
wait_for bash -c "! xdotool search --onlyvisible --name '^Velvra iz koordinat\$' | grep -q ." || fail "main window did not close"
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "the program ended with the main window"
for name in frmHelp frmKartaTTN frmKartaTTN5 frmKartaTTN10 frmKartaTK; do
  xwininfo -id "${opened[$name]}" | grep -q IsViewable || fail "$name closed with the main window"
done
echo "main window closed: the five windows stay open"

# The program ends with its last window.
for name in frmHelp frmKartaTTN5 frmKartaTTN10 frmKartaTK frmKartaTTN; do
  kill -0 "$app" 2>/dev/null || fail "the program ended before $name was closed"
  xdotool windowactivate --sync "${opened[$name]}"
  xdotool key --clearmodifiers alt+F4
  wait_for bash -c "! xwininfo -id ${opened[$name]} 2>/dev/null | grep -q IsViewable" || fail "$name did not close"
done
wait_for bash -c "! kill -0 $app" || fail "the program still runs with no window open"
echo "PASS: screenshots in $out"
