#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as .clang-format says,
# and prints what clang-format would change.
#
#   scripts/check-format.sh        check every file of src, tests, tools, fuzz and bench
#   scripts/check-format.sh --fix  lay them out in place
set -euo pipefail
cd "$(dirname "$0")/.."
format="${CLANG_FORMAT:-clang-format-14}"
mapfile -t files < <(find src tests tools fuzz bench -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$format" -i --style=file
  exit 0
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$format" --dry-run --Werror --style=file; then
  echo "check-format: the files above are not laid out as .clang-format says (scripts/check-format.sh --fix)"
  exit 1
fi
echo "check-format: ${#files[@]} files laid out as .clang-format says"
