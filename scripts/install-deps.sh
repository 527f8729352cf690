#!/usr/bin/env bash
# Installs Debian packages the project needs; idempotent and non-interactive.
#
#   scripts/install-deps.sh          what building and playing need
#   scripts/install-deps.sh --test   also the test and fuzzing toolchain
#
# Run as root, or as a user who may use sudo.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev zlib1g-dev)
if [ "${1:-}" = "--test" ]; then
  packages+=(libgtest-dev googletest console-data mtools python3 clang-14 libclang-rt-14-dev llvm-14 clang-format-14)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
