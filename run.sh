#!/usr/bin/env bash
# Builds Vantrel in build/ (VNT10, guideprt, the data files, the
# command-line tools and the launcher) and starts it with the launcher,
# build/run/vantrel: VNT10 in the working folder, $VANTREL_HOME or
# ~/vantrel.  `./run.sh guideprt` prints the user's guide from there.
#
# The launcher is the same script an installed Vantrel starts (see
# scripts/vantrel): it makes the working folder on first use and refreshes
# the data files there, never touching returns, transmission, error or
# customer files or VANTREL.INI.  The working folder lies outside the build
# tree, so that a clean rebuild never touches a client's return.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
build="$top/build"
"$top/scripts/deps.sh"

# The same configuration as test.sh, so that neither undoes the other's.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target vnt_programs

exec "$build/run/vantrel" "$@"
