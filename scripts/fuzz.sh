#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with clang and runs each for SECONDS
# (default 30), then prints every target's executions and coverage.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (no TARGET: every target)
#
# Environment:
#   FUZZ_JOBS=N    targets run side by side, N at a time (default 1)
#   FUZZ_RUNS=N    also stop a target after N executions
#   FUZZ_BUILD=DIR build folder (default build/fuzz)
#   FUZZ_NO_BUILD=1 run the targets already built in DIR
#
# The corpus of each target grows in DIR/corpus/NAME and is kept between
# runs; it starts from fuzz/seeds/NAME and the generated data files that
# fuzz/seeds.txt names; fuzz/NAME.options adds the target's own libFuzzer
# flags (such as -max_len). A finding leaves its input in DIR/artifacts, is
# printed in base64 with the end of the target's log, and makes the script
# fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
jobs="${FUZZ_JOBS:-1}"
build="${FUZZ_BUILD:-build/fuzz}"

if [ -z "${FUZZ_NO_BUILD:-}" ]; then
  bash scripts/install-deps.sh --test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVELDO_FUZZ=ON -DVELDO_TESTS=OFF -DVELDO_BENCH=OFF >/dev/null
  cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-$(nproc)}"
fi

targets=("$@")
if ((${#targets[@]} == 0)); then
  for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

data="$build/data"
mkdir -p "$build/artifacts" "$build/logs"

# Seeds: the committed ones, the generated data files seeds.txt names (shell
# patterns, matched without regard to case) and the host files it names by
# absolute path.
seed_dir() {
  local name="$1" dir="$build/seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  if [ -d "fuzz/seeds/$name" ]; then cp -r "fuzz/seeds/$name/." "$dir/"; fi
  local line pattern
  line="$(awk -v t="$name" '$1 == t { $1 = ""; print }' fuzz/seeds.txt)"
  for pattern in $line; do
    if [ "${pattern:0:1}" = / ]; then
      if [ -f "$pattern" ]; then cp -L "$pattern" "$dir/"; fi
      continue
    fi
    (cd "$data" && find . -type f -ipath "./$pattern" -print0) |
      while IFS= read -r -d '' f; do cp "$data/$f" "$dir/$(echo "${f#./}" | tr / _)"; done
  done
  echo "$dir"
}

run_one() {
  local name="$1" bin="$build/fuzz/fuzz_$1"
  local corpus="$build/corpus/$name" log="$build/logs/$name.log"
  mkdir -p "$corpus"
  rm -f "$build/artifacts/$name-"*
  local seeds
  seeds="$(seed_dir "$name")"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1
              -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-")
  if [ -n "${FUZZ_RUNS:-}" ]; then args+=(-runs="$FUZZ_RUNS"); fi
  if [ -f "fuzz/$name.dict" ]; then args+=(-dict="fuzz/$name.dict"); fi
  # A target's own libFuzzer flags (one a line, # starts a comment).
  if [ -f "fuzz/$name.options" ]; then
    local option
    while read -r option; do
      case "$option" in '' | '#'*) ;; *) args+=("$option") ;; esac
    done <"fuzz/$name.options"
  fi
  if "$bin" "${args[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
    echo "ok" >"$log.result"
  else
    echo "FAILED" >"$log.result"
  fi
}

running=0
for t in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$t" ]; then
    echo "fuzz.sh: no target '$t'" >&2
    exit 2
  fi
  rm -f "$build/logs/$t.log.result"
  run_one "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
printf '%-16s %12s %8s  %s\n' target executions cov result
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  result="$(cat "$log.result" 2>/dev/null || echo FAILED)"
  execs="$(awk '/stat::number_of_executed_units/ { n = $2 } END { print n }' "$log")"
  cov="$(awk '{ for (i = 1; i < NF; ++i) if ($i == "cov:") n = $(i + 1) } END { print n }' "$log")"
  printf '%-16s %12s %8s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "$result"
  if [ "$result" != ok ]; then
    failed=1
    echo "---- end of the log of $t:"
    tail -n 60 "$log"
    for a in "$build/artifacts/$t-"*; do
      [ -f "$a" ] || continue
      echo "---- reproducer $a (base64):"
      base64 "$a" | head -c 20000
      echo
    done
  fi
done
exit "$failed"
