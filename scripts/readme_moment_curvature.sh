#!/usr/bin/env bash
# Makes docs/moment_curvature.png, the README's picture of the moment–curvature chart: the
# built desktop program on a virtual X server (Xvfb) under openbox, as the real-display
# test runs it, in English, on a project of a slender column under the general method; the
# first load case is selected in the load-case window, Ctrl+K opens its chart, and the
# chart window's client area is photographed at the screen's pixel ratio (1), as the
# README's other pictures are.
#   scripts/readme_moment_curvature.sh [BUILD-DIR]   (default: build)
# Needs Xvfb, openbox, xdotool, x11-utils and imagemagick (scripts/dev.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build}/app/zerwinta"
[ -x "$program" ] || { echo "no $program: build the target zerwinta first" >&2; exit 2; }

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

# A home of its own, so that no setting of the person running it counts.
for dir in home config cache data state runtime; do mkdir -p "$work/$dir"; done
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done

# The worked example's section; l0 7 m, φef 1, the general method; S1 stands (MEd,II about
# 169 kNm), S2 finds no equilibrium.
cat >"$work/column.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<dane_obwiednia>
  <sred>0,5</sred>
  <otul>0,05</otul>
  <fck>30</fck>
  <wsp>1,5</wsp>
  <fyd>434,78</fyd>
  <Es>200</Es>
  <liczba_pretow>8</liczba_pretow>
  <pole_preta>3,1416</pole_preta>
  <glebokosc>0</glebokosc>
  <fyd_pozar>434,78</fyd_pozar>
  <Es_pozar>200</Es_pozar>
  <podzial_X>50</podzial_X>
  <podzial_Y>100</podzial_Y>
  <l0>7</l0>
  <fi_ef>1</fi_ef>
  <metoda>general</metoda>
  <przypadki_obciazenia>
    <przypadek nazwa="S1" NEd="1500" MEd="100" M01="100"/>
    <przypadek nazwa="S2" NEd="2000" MEd="150" M01="100"/>
  </przypadki_obciazenia>
</dane_obwiednia>
EOF

# The window with the title, once it shows.
window() {
    local found=""
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || { echo "no window '$1'" >&2; exit 1; }
    echo "$found"
}
key() { xdotool windowactivate --sync "$1" key --clearmodifiers "$2"; }
# A click at a point of the window's client area.
click() {
    local x y
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool windowactivate --sync "$1" mousemove --sync $((x + $2)) $((y + $3)) click 1
}

"$program" "$work/column.xml" &
pids+=($!)
key "$(window '^Zerwinta$')" Return # the about box at start
main=$(window '^Krzywa interakcji N-M')
key "$main" ctrl+shift+e
key "$main" Return # computes; the chart window opens
sleep 1
click "$main" $((5 + 265 + 60)) $((270 + 8 + 12)) # "Load cases", as the real-display test finds it
cases=$(window '^Load cases$')
sleep 1
# The table has the keyboard at first, on the design point's row: the first case is below it.
key "$cases" Down
key "$cases" ctrl+k
chart=$(window '^Moment–curvature$')
sleep 1
import -window "$chart" docs/moment_curvature.png
echo "docs/moment_curvature.png"
