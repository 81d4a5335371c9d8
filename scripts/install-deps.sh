#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: `install-deps.sh game` what building and
# playing the game needs, `install-deps.sh` (or `all`) that and what the tests need too.
set -e
# The game: its compiler and build tools, libraries, fonts, SVG loader and GL/EGL drivers.
GAME="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
librsvg2-common nlohmann-json3-dev fonts-dejavu-core libegl-mesa0 libgl1-mesa-dri gettext"
# The tests: GoogleTest, the lint, the validators, the fuzz build, the package's check, and
# ccache for the many rebuilds.
TEST="clang-format clang-tidy libgtest-dev desktop-file-utils appstream xvfb clang libclang-rt-14-dev \
ccache strace lintian dpkg-dev file"
case "${1:-all}" in
  game) PACKAGES="$GAME" ;;
  all) PACKAGES="$GAME $TEST" ;;
  *)
    echo "usage: install-deps.sh [game|all]" >&2
    exit 2
    ;;
esac

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" = 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
else
  echo "Cannot install packages (not root, no sudo). Please install:$missing" >&2
  exit 1
fi
