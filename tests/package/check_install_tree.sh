#!/usr/bin/env bash
# Installs the build into a scratch root as the Debian package lays it out
# (prefix /usr), checks that every file the desktop looks for is there, and
# has AppStream validate the tree: the desktop entry, the metainfo and the
# icon must agree on the application id.
#   check_install_tree.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

expected=(
  usr/bin/huelark
  usr/bin/huelark-cli
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/huelark.1.gz
  usr/share/man/man1/huelark-cli.1.gz
  usr/share/doc/huelark/copyright
  usr/share/doc/huelark/changelog.gz
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || { echo "not installed: /$file" >&2; status=1; }
done
for size in 16 512; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -s "$png" ] || continue
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width x $height" = "$size x $size" ] || { echo "$png is $width x $height" >&2; status=1; }
done

# The entry starts a program the tree installs and shows an icon it installs;
# the metainfo launches that entry.
entry=$root/usr/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$root/usr/bin/${exec_line%% *}" ] || { echo "Exec=$exec_line is not in /usr/bin" >&2; status=1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "Icon=$icon is not installed" >&2; status=1; }
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' \
  "$root/usr/share/metainfo/$id.metainfo.xml")
[ -s "$root/usr/share/applications/$launchable" ] || { echo "launchable $launchable is not installed" >&2; status=1; }

appstreamcli validate-tree --no-net --pedantic "$root" || status=1
exit $status
