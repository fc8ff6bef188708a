#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, when it is
# missing: compiler, CMake, Ninja, ncursesw, GoogleTest, Google Benchmark,
# tmux (the end-to-end tests run VNT10 in a real terminal), lrzsz (the
# independent XMODEM peer of the transfer tests), cairo and a monospaced font
# (vntpdf draws printer jobs as PDF pages, vntview screens as pictures), zlib
# (vntview packs its pictures) and poppler-utils (the tests read those pages
# back).
set -euo pipefail

need=()
have() { command -v "$1" >/dev/null 2>&1; }
pkg() { dpkg -s "$1" >/dev/null 2>&1; }

have g++ || need+=(g++)
have cmake || need+=(cmake)
have ninja || need+=(ninja-build)
have pkg-config || need+=(pkg-config)
have tmux || need+=(tmux)
have sx || need+=(lrzsz)
pkg libncurses-dev || need+=(libncurses-dev)
pkg libgtest-dev || need+=(libgtest-dev)
pkg libgmock-dev || need+=(libgmock-dev)
pkg libbenchmark-dev || need+=(libbenchmark-dev)
pkg libcairo2-dev || need+=(libcairo2-dev)
pkg zlib1g-dev || need+=(zlib1g-dev)
pkg fonts-dejavu-core || need+=(fonts-dejavu-core)
have pdftotext || need+=(poppler-utils)

if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
