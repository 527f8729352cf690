#!/usr/bin/env bash
# Fails on an #include that goes the wrong way between the layers of src/.
#
# The layers, lowest first; a file may include its own layer and the ones
# listed for it:
#   machine    machine
#   host       machine, host
#   platform   machine, platform
#   sound      machine, platform, sound
#   engine, frontend, levels (the game's upper layers, one library): machine,
#              platform, sound, engine, frontend, levels; never host
# Level code is reached only through the engine's dispatchers, and only by a
# level's public header (levels/levelN/levelN.h). Every other header of a
# level folder is the level's own: other levels never include it, and of the
# tests only tests/levelN do. levels/common/ is for every level.
#
#   scripts/check-layers.sh [ROOT]   prints every offending file and include
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The engine files that reach the levels (by their public headers only).
dispatchers="src/engine/dispatch.cpp"

# Known wrong-way includes that are being moved out right now: "FROM TARGET",
# FROM a level folder (src/levels/FROM or tests/FROM), TARGET the included
# header. This list must shrink to nothing; add nothing to it.
known_exceptions="
level5 levels/level6/level6_private.h
level5 levels/level6/images.h
level5 levels/level6/image_files.h
level1 levels/level6/images.h
level1 levels/level6/image_files.h
level1 levels/level3/jump_profiles.h
level2 levels/level3/zone_extras.h
level5 levels/level3/jump_profiles.h
level5 levels/level3/zone_extras.h
level6 levels/level3/jump_profiles.h
level6 levels/level3/zone_extras.h
"

# Every quoted include of the layers' sources and of the level tests, as
# "file:line:text".
includes() {
  local tests=()
  for d in tests/level[0-9]*; do [[ -d "$d" ]] && tests+=("$d"); done
  grep -rHnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    src "${tests[@]}" || true
}

includes | LC_ALL=C sort | awk -v dispatchers="$dispatchers" -v known_list="$known_exceptions" '
BEGIN {
  allowed["machine"] = " machine "
  allowed["host"] = " machine host "
  allowed["platform"] = " machine platform "
  allowed["sound"] = " machine platform sound "
  upper = " machine platform sound engine frontend levels "
  allowed["engine"] = upper
  allowed["frontend"] = upper
  allowed["levels"] = upper
  n = split(dispatchers, d, " ")
  for (i = 1; i <= n; ++i) dispatcher[d[i]] = 1
  n = split(known_list, k, "\n")
  for (i = 1; i <= n; ++i) if (k[i] != "") known[k[i]] = 1
  failures = 0
}
function fail(file, target, why) {
  printf "%s: includes \"%s\": %s\n", file, target, why
  ++failures
}
# A header of a level folder, included from the level folder `level` (empty
# for a file outside the levels).
function check_level_header(file, target, level,   parts, owner) {
  split(target, parts, "/")
  owner = parts[2]
  if (owner == "common") {
    if (level == "") fail(file, target, "the level kit is for the levels only")
    return
  }
  if (owner == level) return
  if (target == "levels/" owner "/" owner ".h") return
  if ((level " " target) in known) return
  fail(file, target, "a private header of " owner)
}
{
  # file:line:text (file names hold no colon)
  file = $0; sub(/:.*/, "", file)
  target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  if (index(target, "/") == 0) next  # beside the including file: its own layer
  to = target; sub(/\/.*/, "", to)
  split(file, parts, "/")
  if (parts[1] == "tests") {
    if (to == "levels" && split(target, t, "/") > 2) check_level_header(file, target, parts[2])
    next
  }
  if (split(file, parts, "/") < 3) next  # the program (src/main.cpp) sits above every layer
  layer = parts[2]
  if (!(layer in allowed)) {
    fail(file, target, "the file lies in no known layer (see scripts/check-layers.sh)")
    next
  }
  if (index(allowed[layer], " " to " ") == 0) {
    fail(file, target, layer " may not include " to)
    next
  }
  if (to != "levels") next
  if (layer != "levels") {
    if (!(file in dispatcher)) {
      fail(file, target, "the levels are reached only through the engine'"'"'s dispatchers")
      next
    }
    check_level_header(file, target, "")
    next
  }
  check_level_header(file, target, parts[3])
}
END {
  if (failures) {
    printf "check-layers: %d include(s) go the wrong way\n", failures
    exit 1
  }
  print "check-layers: every include goes down"
}'
