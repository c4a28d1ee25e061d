#!/usr/bin/env bash
# Times the switch from the splash screen to the home page: runs Huelark
# under Xvfb several times, each with a fresh home folder, and reads the
# start-up log's timestamps (seconds since the process started).
#   tools/startup_timing.sh [RUNS] [BINARY]
# Prints, per run, the time from the splash's first frame to the end of the
# home page's build in the background, to the replacement, and to the home
# page's first frame, then their means.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
binary=${2:-$root/build/dev/app/huelark}
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }

log=$(mktemp)
rows=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$log" "$rows" "$home"' EXIT

# The timestamp of the first line that holds the text.
stamp() { grep -m1 "$1" "$log" | awk '{ print $1 }'; }

printf '%-4s %10s %10s %10s\n' run built replace frame
for run in $(seq "$runs"); do
  rm -rf "${home:?}"/*
  HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config \
    QT_LOGGING_RULES='huelark.startup.info=true' \
    QT_MESSAGE_PATTERN='%{time process} %{category}: %{message}' \
    timeout -s INT 5 xvfb-run -a -s '-screen 0 1280x900x24' "$binary" >"$log" 2>&1 || true
  first=$(stamp 'Splash screen: first frame')
  built=$(stamp 'Home page: built')
  replaced=$(stamp 'Home page replaces the splash screen')
  shown=$(stamp 'Home page: first frame')
  if [[ -z $first || -z $built || -z $replaced || -z $shown ]]; then
    echo "run $run: start-up lines missing" >&2
    cat "$log" >&2
    exit 1
  fi
  awk -v r="$run" -v a="$first" -v b="$built" -v c="$replaced" -v d="$shown" \
    'BEGIN { printf "%-4s %10.3f %10.3f %10.3f\n", r, b - a, c - a, d - a }' | tee -a "$rows"
done
awk '{ n++; b += $2; r += $3; f += $4 }
  END { if (n) printf "mean %10.3f %10.3f %10.3f   (seconds after the splash first frame, %d runs)\n", b / n, r / n, f / n, n }' "$rows"
