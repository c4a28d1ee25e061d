#!/usr/bin/env bash
# Starts Huelark under Xvfb and saves screenshots into the given folder
# (default: screenshots/):
#   - each home tab, light and dark, English and Italian, at the first size;
#   - each tab at the smallest window size, scrolled to the bottom;
#   - keyboard focus moving with Tab through the Random tab's controls.
#   tools/screenshots.sh [OUT_DIR] [BINARY]
# Set QT_QUICK_BACKEND=software to check the software renderer.
set -euo pipefail
# Runs the program with the given theme (1 light, 2 dark) and language, and
# the driver (a function of this script) against its window.
run() { # theme language driver name
  local home
  home=$(mktemp -d)
  mkdir -p "$home/.local/share/Huelark"
  printf '{"huelark.themeMode":%s,"huelark.languageCode":"%s"}' "$1" "$2" >"$home/.local/share/Huelark/preferences.json"
  HOME=$home XDG_DATA_HOME=$home/.local/share xvfb-run -a -s "-screen 0 1280x900x24" \
    "${BASH_SOURCE[0]}" --drive "$3" "$binary" "$out/$4"
  rm -rf "$home"
}

# Clicks the tab at the given index, the strip being the window's width.
select_tab() { # window width index
  xdotool mousemove --window "$1" $(($2 * (2 * $3 + 1) / 6)) 100 click 1
  xdotool mousemove 1270 890 # no hover highlight in the shot
  sleep 1
}

tabs() { # window prefix
  local width
  width=$(xdotool getwindowgeometry "$1" | sed -n "s/.*Geometry: \([0-9]*\)x.*/\1/p")
  for tab in 0 1 2; do
    select_tab "$1" "$width" "$tab"
    import -window "$1" "$2-tab$tab.png"
  done
}

smallest() { # window prefix
  xdotool windowsize --sync "$1" 360 560
  sleep 1
  for tab in 0 1 2; do
    select_tab "$1" 360 "$tab"
    xdotool mousemove --window "$1" 180 400
    for _ in $(seq 12); do xdotool click 5; sleep 0.05; done
    xdotool mousemove 1270 890
    sleep 1
    import -window "$1" "$2-tab$tab-bottom.png"
  done
}

focus() { # window prefix
  xdotool windowsize --sync "$1" 360 560
  xdotool windowfocus --sync "$1"
  sleep 1
  select_tab "$1" 360 2
  # From the Random tab on: the copy chip, then the two buttons.
  for step in 1 2 3 4; do
    xdotool key Tab
    sleep 0.5
    import -window "$1" "$2-tab-$step.png"
  done
}

if [[ ${1:-} == --drive ]]; then
  driver=$2 binary=$3 prefix=$4
  "$binary" & app=$!
  window=$(xdotool search --sync --name "^Huelark$" | head -n1)
  sleep 3.5 # the splash screen
  "$driver" "$window" "$prefix"
  kill "$app"
  exit 0
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/screenshots}
binary=${2:-$root/build/dev/app/huelark}
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done
mkdir -p "$out"

run 1 en tabs light-en
run 2 en tabs dark-en
run 1 it tabs light-it
run 2 it tabs dark-it
run 1 en smallest smallest-light-en
run 2 it smallest smallest-dark-it
run 1 en focus focus-light-en
echo "screenshots in $out"
