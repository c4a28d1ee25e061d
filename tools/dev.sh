#!/usr/bin/env bash
# Installs the Debian packages Huelark needs (when missing), builds, and then
# runs the program or the whole test suite, or makes the Debian package.
#   tools/dev.sh run       build and start Huelark
#   tools/dev.sh test      build and run every test (headless)
#   tools/dev.sh package   build build/package/huelark_VERSION_amd64.deb
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-templates qml6-module-qtquick-window
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qttest
  qml6-module-qtcore qml6-module-qt-labs-qmlmodels
  nlohmann-json3-dev libcli11-dev zlib1g-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
  fonts-roboto-unhinted fonts-material-design-icons-iconfont
  dbus xvfb xauth poppler-utils
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  sassc
  librsvg2-bin desktop-file-utils appstream man-db
)

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j"$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    exec ./build/dev/app/huelark
    ;;
  test)
    install_missing
    build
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
