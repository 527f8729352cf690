#!/usr/bin/env bash
# Plays every start position of every level headless with two key scripts
# (walking, jumping, ducking and firing both ways) through two builds of the
# program, and compares what each run showed and played: the screens of five
# retraces, the sound as WAV, the exit code and stderr.
#
#   scripts/compare-starts.sh OLD_BINARY NEW_BINARY OUT_DIR [RETRACES] [JOBS]
#
# Both binaries read the same data set (the new binary's default, or --data
# given through VELDO_COMPARE_DATA). Prints each run that differs and a
# summary line; exits 1 when any run differs.
set -euo pipefail
if (($# < 3)); then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
out=$3
retraces=${4:-4000}
jobs=${5:-4}
mkdir -p "$out/old" "$out/new" "$out/scripts"

# Start positions per level, as the program's --help lists them.
starts=()
for p in $(seq 0 11); do starts+=("1 $p"); done
for p in 0 1 2; do starts+=("2 $p"); done
for p in $(seq 0 5); do starts+=("3 $p"); done
for p in 0 1 2 3 4 $(seq 6 12); do starts+=("4 $p"); done
for p in $(seq 0 12); do starts+=("5 $p"); done
starts+=("6 0")

# Key script a: walks right jumping and firing, ducks, then walks back left.
cat >"$out/scripts/a.txt" <<'EOF'
100 key down right
160 key down space
175 key up space
300 key down lctrl
310 key up lctrl
600 key down space
620 key up space
900 key up right
950 key down down
1000 key up down
1050 key down left
1100 key down lctrl
1110 key up lctrl
1400 key down space
1420 key up space
1800 key up left
1850 key down right
2400 key down lctrl
2410 key up lctrl
3000 key up right
3050 key down left
3600 key up left
EOF
# Key script b: fires left first, jumps in place, then runs right holding fire.
cat >"$out/scripts/b.txt" <<'EOF'
80 key down left
120 key down lctrl
130 key up lctrl
400 key up left
450 key down space
470 key up space
700 key down space
705 key up space
900 key down right
920 key down lctrl
1500 key up lctrl
1600 key down space
1630 key up space
2200 key down down
2260 key up down
2300 key down space
2320 key up space
3200 key up right
EOF

snaps=""
for r in 400 1100 1900 2800 "$retraces"; do
  if ((r <= retraces)); then snaps+=" $r"; fi
done

run_one() {  # side binary level position script
  local side=$1 bin=$2 level=$3 pos=$4 script=$5
  local dir="$out/$side/l${level}p${pos}$script"
  mkdir -p "$dir"
  local args=(--headless --start-level "$level" --start-position "$pos" --retraces "$retraces"
    --script "$out/scripts/$script.txt" --wav "$dir/sound.wav")
  for r in $snaps; do args+=(--snapshot "$r:$dir/$r.png"); done
  if [ -n "${VELDO_COMPARE_DATA:-}" ]; then args+=(--data "$VELDO_COMPARE_DATA"); fi
  local rc=0
  "$bin" "${args[@]}" >"$dir/stdout" 2>"$dir/stderr" || rc=$?
  echo "$rc" >"$dir/exit"
}
export -f run_one
export out retraces snaps

list=()
for s in "${starts[@]}"; do
  for script in a b; do
    list+=("old $old $s $script" "new $new $s $script")
  done
done
printf '%s\n' "${list[@]}" |
  xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _

differing=0
runs=0
for s in "${starts[@]}"; do
  read -r level pos <<<"$s"
  for script in a b; do
    name="l${level}p${pos}$script"
    runs=$((runs + 1))
    if ! diff -r -q "$out/old/$name" "$out/new/$name" >/dev/null; then
      differing=$((differing + 1))
      echo "differs: level $level position $pos script $script:" \
        $(diff -r -q "$out/old/$name" "$out/new/$name" | sed -e "s|$out/old/$name/||" -e 's/ and .*//' -e 's/^Files //')
    fi
  done
done
files=$(find "$out/old" -type f | wc -l)
echo "runs: $runs, differing: $differing, files compared per side: $files"
((differing == 0))
