#!/usr/bin/env bash
# Fails on an #include that goes the wrong way between the layers of src/,
# or from the fuzz targets and the tools into them.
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
# and the other tables the data generator shares, are public to the tests,
# the fuzz targets and the generator); the engine's level start enters a
# level through the kit's levels/common/enter_level.h, as the hand-overs do.
# Every other header of a level folder is the level's own: other levels never
# include it, and of the tests only tests/levelN do. levels/common/ is the kit
# every level uses; it includes no level's header.
#
# Above the layers, like the program (src/main.cpp):
#   fuzz/      every layer (a target links the host and the game as the
#              program does); the level kit; the private headers of one
#              level only, as a test folder of that level would
#   tools/     the game's layers, never host (the data generator links no
#              layer: it shares their plain tables); of the levels only the
#              public tables (images.h and the shared ones)
#
# Includes count in quotes and in angle brackets alike (src/ and the project
# folder are include folders, so <engine/game_state.h> and
# "src/engine/game_state.h" reach the engine too); an angle include counts
# when its first folder is a layer's, so <SDL.h>, <sys/stat.h> and
# <gtest/gtest.h> are not the project's.
#
#   scripts/check-layers.sh [ROOT]   prints every offending file and include
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The engine files that reach the levels (by their public headers only).
dispatchers="src/engine/dispatch.cpp"

# The tables of a level folder besides images.h that the data generator
# shares, public as images.h is.
shared_tables="levels/level4/part3_path.h"

# Known wrong-way includes, as "FILE TARGET" (TARGET the included header),
# each with what it waits for. This list must stay empty; add nothing to it.
known_exceptions=""

# Every include of the layers' sources, the tests, the fuzz targets and the
# tools, as "file:line:text".
includes() {
  grep -rHnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' \
    src tests fuzz tools || true
}

includes | LC_ALL=C sort | awk -v dispatchers="$dispatchers" -v known_list="$known_exceptions" \
    -v shared_list="$shared_tables" '
BEGIN {
  allowed["machine"] = " machine "
  allowed["host"] = " machine host "
  allowed["platform"] = " machine platform "
  allowed["sound"] = " machine platform sound "
  upper = " machine platform sound engine frontend levels "
  allowed["engine"] = upper
  allowed["frontend"] = upper
  allowed["levels"] = upper
  n = split("machine host platform sound engine frontend levels", l, " ")
  for (i = 1; i <= n; ++i) layer_folder[l[i]] = 1
  n = split(dispatchers, d, " ")
  for (i = 1; i <= n; ++i) dispatcher[d[i]] = 1
  n = split(shared_list, t, " ")
  for (i = 1; i <= n; ++i) shared_table[t[i]] = 1
  n = split(known_list, k, "\n")
  for (i = 1; i <= n; ++i) if (k[i] != "") known[k[i]] = 1
  failures = 0
}
function fail(file, target, why) {
  printf "%s:%s: includes %s%s%s: %s\n", file, line, lq, target, rq, why
  ++failures
}
# A header of a level folder that the tests, the fuzz targets and the data
# generator may include: the image tables and the other shared tables.
function public_table(target,   parts) {
  split(target, parts, "/")
  return target == "levels/" parts[2] "/images.h" || (target in shared_table)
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
  if (public_table(target) && level != "") return
  fail(file, target, "a private header of " owner)
}
# A fuzz target: any layer; of the levels the kit, the public headers, and
# the private headers of one level.
function check_fuzz(file, target, to,   parts, owner) {
  if (to != "levels" || split(target, parts, "/") < 3) return
  owner = parts[2]
  if (owner == "common" || target == "levels/" owner "/" owner ".h" || public_table(target)) return
  if (!(file in harness)) harness[file] = owner
  if (harness[file] != owner)
    fail(file, target, "a private header of " owner "; a fuzz target reaches the private headers of one level " \
         "only (it has those of " harness[file] ")")
}
# A tool: the game'"'"'s layers but host; of the levels the public tables only.
function check_tool(file, target, to) {
  if (to == "host") {
    fail(file, target, "the tools may not include host (they link no layer)")
  } else if (to == "levels" && !public_table(target)) {
    fail(file, target, "of the levels the tools include the public tables only (images.h, " shared_list ")")
  }
}
{
  # file:line:text (file names hold no colon)
  file = $0; sub(/:.*/, "", file)
  line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
  # The included name between its quotes or angle brackets.
  target = $0; sub(/^[^:]*:[^:]*:/, "", target); sub(/^[^"<]*/, "", target)
  lq = substr(target, 1, 1)
  rq = lq == "<" ? ">" : "\""
  target = substr(target, 2)
  sub(lq == "<" ? ">.*" : "\".*", "", target)
  if (substr(target, 1, 4) == "src/") target = substr(target, 5)  # from the project folder
  if (index(target, "/") == 0) next  # beside the including file: its own layer
  to = target; sub(/\/.*/, "", to)
  if (lq == "<" && !(to in layer_folder)) next  # a system or library header
  if ((file " " target) in known) next
  split(file, parts, "/")
  if (parts[1] == "tests") {
    if (to == "levels" && split(target, t, "/") > 2) check_level_header(file, target, parts[2])
    next
  }
  if (parts[1] == "fuzz") {
    check_fuzz(file, target, to)
    next
  }
  if (parts[1] == "tools") {
    if (to in layer_folder) check_tool(file, target, to)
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
