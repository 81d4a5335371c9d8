#!/bin/sh
# Installs the Debian packages that building, playing and testing need, when they are missing.
set -e
PACKAGES="cmake ninja-build g++ pkg-config clang-format clang-tidy libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
librsvg2-common nlohmann-json3-dev libgtest-dev fonts-dejavu-core libegl-mesa0 libgl1-mesa-dri \
desktop-file-utils appstream xvfb clang libclang-rt-14-dev ccache strace gettext"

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
