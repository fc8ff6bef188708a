#!/usr/bin/env bash
# Builds what VNT10 needs (the program, its data files and guideprt) and
# starts VNT10 in the working folder: $VANTREL_HOME, or ~/vantrel.
#
# The working folder lies outside the build tree, so that a clean rebuild
# never touches a client's return.  It is made on first use; on every run
# the program, guideprt and the data files are refreshed there from
# build/run/.  Return, transmission, error and customer files and the
# settings file VANTREL.INI are never touched.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
build="$top/build"
"$top/scripts/deps.sh"

# The same configuration as test.sh, so that neither undoes the other's.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=(VNT10 vnt_data_files)
if cmake --build "$build" --target help 2>/dev/null | grep -q '^guideprt:'; then
  targets+=(guideprt)
fi
cmake --build "$build" --target "${targets[@]}"

home="${VANTREL_HOME:-$HOME/vantrel}"
mkdir -p "$home"
for file in VNT10 guideprt FORM.DAT SCREENS.DAT 8453.dat vntguide.doc VANTREL.INI.example; do
  [ -f "$build/run/$file" ] || continue
  # Copied beside the old one and renamed over it: a VNT10 running in the
  # folder keeps its program file until it ends.
  cp -p "$build/run/$file" "$home/.$file.new"
  mv -f "$home/.$file.new" "$home/$file"
done

cd "$home"
exec ./VNT10
