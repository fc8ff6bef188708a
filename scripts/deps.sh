#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, when it is
# missing: compiler, CMake, Ninja, ncursesw, GoogleTest, Google Benchmark,
# tmux (the end-to-end tests run VNT10 in a real terminal), lrzsz (the
# independent XMODEM peer of the transfer tests), cairo and a monospaced font
# (vntpdf draws printer jobs as PDF pages, vntview screens as pictures), zlib
# (vntview packs its pictures) and poppler-utils (the tests read those pages
# back); CUPS, its scheduler and its clients (the printing test runs a
# private cupsd), without the services and drivers it recommends; dpkg-dev,
# man-db and lintian (the package test makes the Debian package, reads its
# manual pages and checks it).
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
have dpkg-shlibdeps || need+=(dpkg-dev)
have man || need+=(man-db)
have lintian || need+=(lintian)

# Installed without their recommendations (no printer drivers, no network
# service discovery daemon).
lean=()
pkg cups || lean+=(cups)
pkg cups-client || lean+=(cups-client)

if [ ${#need[@]} -gt 0 ] || [ ${#lean[@]} -gt 0 ]; then
  echo "Installing: ${need[*]} ${lean[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  if [ ${#need[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
  fi
  if [ ${#lean[@]} -gt 0 ]; then
    # The packages' own services are not started: the tests start their own
    # cupsd on a private configuration.  A policy already in place is kept.
    policy=/usr/sbin/policy-rc.d
    if [ ! -e "$policy" ]; then
      printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
      $SUDO chmod 755 "$policy"
      trap '$SUDO rm -f "$policy"' EXIT
    fi
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${lean[@]}"
  fi
fi
