#!/usr/bin/env bash
# Installs the Debian packages Huelark needs (when missing), builds, and then
# runs the program or the whole test suite, or makes the Debian package.
#   tools/dev.sh run       build and start Huelark
#   tools/dev.sh test      build and run every test (headless)
#   tools/dev.sh package   build build/package/huelark_VERSION_amd64.deb
# Installing needs root: run as root, or as a user who may use sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-window
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qttest
  qml6-module-qtcore qml6-module-qt-labs-qmlmodels
  nlohmann-json3-dev libcli11-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  fonts-roboto-unhinted fonts-material-design-icons-iconfont
  dbus xvfb xauth poppler-utils at-spi2-core python3-pyatspi
  qml6-module-qt-labs-folderlistmodel
  sassc
  librsvg2-bin desktop-file-utils appstream man-db
)

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# Runs a command as root: directly when we are root, else through sudo.
# sudo's env_reset would drop DEBIAN_FRONTEND, so it is passed through env.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive "$@"
  else
    sudo env DEBIAN_FRONTEND=noninteractive "$@"
  fi
}

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo is not installed: run this script as root," >&2
    echo "or install sudo (as root: apt-get install sudo) and allow your user to use it." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  # apt's and dpkg's progress goes to a log, shown only when something fails.
  local log
  log=$(mktemp -t huelark-apt.XXXXXX.log)
  if ! { as_root apt-get update -q && as_root apt-get install -y -q --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing the packages above failed (log: $log)" >&2
    exit 1
  fi
  rm -f "$log"
}

configure() {
  cmake --preset dev >/dev/null
}

case "${1:-}" in
  run)
    install_missing
    configure
    # The program and what it loads, not the tests and benchmarks.
    cmake --build --preset dev -j"$(nproc)" --target huelark
    exec ./build/dev/app/huelark
    ;;
  test)
    install_missing
    configure
    cmake --build --preset dev -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --preset dev -j"$(nproc)"
    ;;
  package)
    # dpkg-shlibdeps finds the libraries; CPack picks the binaries with file.
    packages+=(dpkg-dev file)
    install_missing
    cmake --workflow --preset package
    ;;
  *)
    echo "usage: tools/dev.sh run|test|package" >&2
    exit 2
    ;;
esac
