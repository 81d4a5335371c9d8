#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured build folder into a folder of its own and runs
# lintian on it: an error or a warning fails. Exit 77 (skipped) without lintian or
# dpkg-shlibdeps.
# check_deb.sh BUILD_DIR
set -e
build=$(cd "${1:?usage: check_deb.sh BUILD_DIR}" && pwd)
for tool in lintian dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
dpkg-deb --field "$deb" Package Version Depends
# The pedantic and informational tags are shown too; only errors and warnings fail.
status=0
lintian --display-info --pedantic --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$out/lintian.log" || true
exit $status
