#!/usr/bin/env bash
# Installs the dependencies, builds a release, generates the data set and plays.
# Any arguments are passed on to the program (for example --data DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELDO_TESTS=OFF -DVELDO_BENCH=OFF >/dev/null
cmake --build build/release
exec build/release/veldoranth "$@"
