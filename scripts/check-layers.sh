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
# level's public header (levels/levelN/levelN.h; its image tables, images.h,
# are public to the tests and the data generator); the engine's level start
# enters a level through the kit's levels/common/enter_level.h, as the
# hand-overs do. Every other header of a
# level folder is the level's own: other levels never include it, and of the
# tests only tests/levelN do. levels/common/ is the kit every level uses; it
# includes no level's header.
#
#   scripts/check-layers.sh [ROOT]   prints every offending file and include
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The engine files that reach the levels (by their public headers only).
dispatchers="src/engine/dispatch.cpp"

# Known wrong-way includes, as "FILE TARGET" (TARGET the included header),
# each with what it waits for. This list must stay empty; add nothing to it.
known_exceptions=""

# Every quoted include of the layers' sources and of the tests, as
# "file:line:text".
includes() {
  grep -rHnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    src tests || true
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
  printf "%s:%s: includes \"%s\": %s\n", file, line, target, why
  ++failures
}
# A header of a level folder, included from the level folder (or test
# folder) `level`, empty for an engine file.
function check_level_header(file, target, level,   parts, owner) {
  split(target, parts, "/")
  owner = parts[2]
  if (owner == "common") {
    if (level == "") fail(file, target, "the level kit is for the levels only")
    return
  }
  if (owner == level) return
  if (level == "common") {
    fail(file, target, "the level kit includes no level'"'"'s header")
    return
  }
  if (target == "levels/" owner "/" owner ".h") return
  # The image tables are public too: the data generator makes the files
  # of a level from them and the data tests hold the files against them.
  if (target == "levels/" owner "/images.h" && level != "") return
  fail(file, target, "a private header of " owner)
}
{
  # file:line:text (file names hold no colon)
  file = $0; sub(/:.*/, "", file)
  line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
  target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  if (index(target, "/") == 0) next  # beside the including file: its own layer
  if ((file " " target) in known) next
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
    # The one way into a level, shared by the level start of the engine and the
    # hand-overs from one level to the next.
    if (layer == "engine" && target == "levels/common/enter_level.h") next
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
