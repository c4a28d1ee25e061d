#!/usr/bin/env bash
# Starts Huelark under Xvfb and saves a screenshot of each home tab, light and
# dark, English and Italian, into the given folder (default: screenshots/).
#   tools/screenshots.sh [OUT_DIR] [BINARY]
# Set QT_QUICK_BACKEND=software to check the software renderer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/screenshots}
binary=${2:-$root/build/dev/app/huelark}
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done
mkdir -p "$out"

shoot() { # theme(1 light, 2 dark) language name
  local home
  home=$(mktemp -d)
  mkdir -p "$home/.local/share/Huelark"
  printf '{"huelark.themeMode":%s,"huelark.languageCode":"%s"}' "$1" "$2" >"$home/.local/share/Huelark/preferences.json"
  HOME=$home xvfb-run -a -s "-screen 0 480x900x24" bash -c '
    "$0" & app=$!
    sleep 3.5
    window=$(xdotool search --sync --name "^Huelark$" | head -n1)
    width=$(xdotool getwindowgeometry "$window" | sed -n "s/.*Geometry: \([0-9]*\)x.*/\1/p")
    for tab in 0 1 2; do
      xdotool mousemove --window "$window" $(( width * (2 * tab + 1) / 6 )) 100 click 1
      sleep 1
      import -window "$window" "$1-tab$tab.png"
    done
    kill $app' "$binary" "$out/$3"
  rm -rf "$home"
}

shoot 1 en light-en
shoot 2 en dark-en
shoot 1 it light-it
shoot 2 it dark-it
echo "screenshots in $out"
