#!/usr/bin/env bash
# Draws the picture of a printed return for docs/printing.md: the example
# return of the README (vntgallery) built into a transmission file (vntxmit),
# printed to a file (vntprint), that printer job laid out on paper (vntpdf),
# and its first printed sheet as a grey PNG (poppler's pdftoppm), kept in
# eight greys (vntgallery --grey).
#
#   scripts/printout-picture.sh BUILD_DIR OUT.png
set -euo pipefail
build="$1"
out="$2"
tools="$build/tools"
data="$build/run"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$tools/vntgallery" --data "$data" --example-return "$work/12345678.9RT"
"$tools/vntxmit" build "$work/12345678.9RT" 0 --data "$data" >/dev/null
"$tools/vntprint" "$work/12345678.9XT" -o "$work/job.prn" --data "$data" >/dev/null
"$tools/vntpdf" "$work/job.prn" "$work/job.pdf" >/dev/null
# The first sheet with print on it (a job may begin with a form feed), at
# 72 dots an inch: the 10-characters-an-inch print is 7 pixels a column.
pages="$(pdfinfo "$work/job.pdf" | sed -n 's/^Pages: *//p')"
sheet=1
while [ "$sheet" -le "$pages" ] && [ -z "$(pdftotext -f "$sheet" -l "$sheet" "$work/job.pdf" - | tr -d '[:space:]')" ]; do
  sheet=$((sheet + 1))
done
[ "$sheet" -le "$pages" ] || { echo "printout-picture.sh: nothing was printed" >&2; exit 1; }
pdftoppm -f "$sheet" -l "$sheet" -r 72 -gray -png "$work/job.pdf" "$work/sheet"
# Eight greys keep the letters smooth at a fraction of the size.
"$tools/vntgallery" --grey "$work"/sheet*.png "$out"
echo "$out"
