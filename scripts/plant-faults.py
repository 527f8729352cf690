#!/usr/bin/env python3
"""Plants one small fault at a time in the level code and sees whether a test catches it.

A sample is a seeded list of changes on lines of src/levels/level1..level6,
spread over the levels in proportion to their size, at most one per routine:
a comparison flipped, a number off by one, a condition of && / || dropped, a
call statement removed, a + / - swapped. Each entry keeps the line's text, so
the sample still applies after other edits have moved the line.

Samples, skip files and results are kept in faults/, named KIND-SEED.json
(faults/README.md names the kinds and lists every sample taken, the tree it
ran on and its rate); scripts/ holds commands. SEED below is a new seed.

    # pick a sample (changes a player cannot see are listed in a skip file,
    # [{"file": ..., "original": ..., "reason": ...}], and replaced by the
    # next candidates of the same level)
    python3 scripts/plant-faults.py pick --seed SEED --count 36 \\
        --skip faults/skips-88423.json --out faults/sample-SEED.json

    # a fast build of the tests, then plant every entry against every test binary
    cmake -S . -B build/plant -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELDO_BENCH=OFF
    ninja -C build/plant -j4
    python3 scripts/plant-faults.py plant --sample faults/sample-SEED.json \\
        --build-dir build/plant --out faults/before-SEED.json

    # an interrupted run goes on with --resume (same --out)

    # a quick self-check of one level's tests: a sample of that level only, run
    # against its own binary (in any build dir, e.g. the sanitizer build)
    python3 scripts/plant-faults.py pick --seed 11 --count 15 --levels 4 --out /tmp/l4.json
    python3 scripts/plant-faults.py plant --sample /tmp/l4.json --build-dir build/test \\
        --binaries test_level4 --out /tmp/l4-result.json

    # only the survivors of an earlier run (the other results are carried over
    # from it, so the rate printed is still over the whole sample)
    python3 scripts/plant-faults.py plant --sample faults/sample-SEED.json \\
        --build-dir build/plant --only faults/before-SEED.json --out faults/result-SEED.json

Planting first checks that the unchanged tree passes (about 2.5 minutes for
all binaries, 4 at once). Then, for each change, it builds and runs the
level's own test_levelN; if that passes, it builds everything and runs
test_scenario and the rest, --jobs at once, and stops at the first binary
that fails (--all-binaries runs them all to see every binary that catches).
Each binary stops at its first failing test. A change that does not compile
is "not built" and left out of the rate; a binary that runs past --timeout
counts as catching. The source file is always put back from its recorded
text (also on Ctrl-C or SIGTERM) and must then be the same as in git; its
unchanged object is put back too, so that each change costs one compile.
At the end each planted source gets a new time, so that another build dir
that compiled it while a change was in place compiles it again.
The results (--out) are written after every change, with the tree they were
planted on: the commit (`tree`, git rev-parse HEAD), whether the work tree was
clean (`clean`) and, if not, git's short status of what differed
(`uncommitted`); --resume goes on only on the same tree. The run prints a
table and the rate, overall and per level. PLANT_JOBS sets ninja's -j (4).
--shards N splits each binary over N processes (gtest sharding), which
shortens the long level binaries when cores are free.
"""
import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = [f"level{n}" for n in range(1, 7)]
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "case", "else", "do", "static_assert"}
CMP_SWAP = {"==": "!=", "!=": "==", "<": ">=", ">": "<=", "<=": ">", ">=": "<"}


# ---- reading the sources -------------------------------------------------------------------------


def masked_lines(text):
    """The file's lines with comments and string/char literals blanked (positions kept)."""
    out, in_block = [], False
    for line in text.split("\n"):
        chars, i = list(line), 0
        while i < len(line):
            if in_block:
                if line.startswith("*/", i):
                    chars[i] = chars[i + 1] = " "
                    in_block, i = False, i + 2
                    continue
                chars[i] = " "
            elif line.startswith("//", i):
                chars[i:] = " " * (len(line) - i)
                break
            elif line.startswith("/*", i):
                chars[i] = chars[i + 1] = " "
                in_block, i = True, i + 2
                continue
            elif line[i] in "\"'":
                quote, j = line[i], i + 1
                while j < len(line) and line[j] != quote:
                    j += 2 if line[j] == "\\" else 1
                for k in range(i + 1, min(j, len(line))):
                    chars[k] = " "
                i = j
            i += 1
        out.append("".join(chars))
    return out


def routines_by_line(masked):
    """Maps each line inside a function body to that function's name."""
    result, stack, header = {}, [], ""
    for n, line in enumerate(masked, 1):
        if line.lstrip().startswith("#"):
            continue
        current = next((s for s in reversed(stack) if s), None)
        if current:
            result[n] = current
        for ch in line:
            if ch == "{":
                name = None
                if not any(stack):
                    h = header.strip()
                    m = re.search(r"([A-Za-z_]\w*)\s*\(", h)
                    if m and "=" not in h.split("(")[0] and not re.match(r"(namespace|struct|class|enum)\b", h):
                        name = m.group(1)
                stack.append(name)
                header = ""
                if name:
                    result[n] = name
            elif ch == "}":
                if stack:
                    stack.pop()
                header = ""
            elif ch == ";":
                header = ""
            else:
                header += ch
        header += " "
    return result


def operand_end(code, i):
    """End of the operand starting at i (at the next && / || / , / ? / unmatched bracket at depth 0)."""
    depth = 0
    while i < len(code):
        c = code[i]
        if c in "([":
            depth += 1
        elif c in ")]":
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and (code.startswith(" && ", i) or code.startswith(" || ", i) or c in ";,?"):
            return i
        i += 1
    return None


def operand_start(code, i):
    """Start of the operand ending just before i, scanning back the same way."""
    depth, j = 0, i - 1
    while j >= 0:
        c = code[j]
        if c in ")]":
            depth += 1
        elif c in "([":
            if depth == 0:
                return j + 1
            depth -= 1
        elif depth == 0 and (code.endswith(" && ", 0, j + 1) or code.endswith(" || ", 0, j + 1) or c in ",?"):
            return j + 1
        elif depth == 0 and (code.endswith(" = ", 0, j + 1) or code.endswith("return ", 0, j + 1)):
            return j + 1
        j -= 1
    return None


def changes(line, code):
    """Every plausible change of a line, as (kind, changed line), grouped by kind."""
    by_kind = {}

    def add(kind, start, end, new):
        changed = line[:start] + new + line[end:]
        if changed != line:
            by_kind.setdefault(kind, []).append(changed)

    for m in re.finditer(r"(?<= )(==|!=|<=|>=|<|>)(?= )", code):
        add("comparison", m.start(), m.end(), CMP_SWAP[m.group(1)])
    for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.])", code):
        value = int(m.group(1))
        for new in (value + 1, value - 1) if value > 0 else (value + 1,):
            add("number", m.start(), m.end(), str(new))
    for m in re.finditer(r"(?<= )(\+=|-=|\+|-)(?= )", code):
        add("arith", m.start(), m.end(), {"+": "-", "-": "+", "+=": "-=", "-=": "+="}[m.group(1)])
    for m in re.finditer(r" (&&|\|\|) ", code):
        end = operand_end(code, m.end())
        if end is not None and code[m.end() : end].strip():
            add("condition", m.start(), end, "")
        start = operand_start(code, m.start())
        if start is not None and code[start : m.start()].strip():
            add("condition", start, m.end(), "")
    stripped = code.strip()
    m = re.match(r"([A-Za-z_][\w:]*(?:(?:\.|->)\w+)*)\(", stripped)
    if m and m.group(1) not in KEYWORDS and stripped.endswith(");") and operand_end(stripped, m.end()) == len(stripped) - 2:
        indent = line[: len(line) - len(line.lstrip())]
        by_kind["call"] = [indent + "(void)0;  // call removed"]
    return by_kind


def candidates(level):
    """All lines of a level with at least one change, as dicts, in file and line order."""
    found = []
    for path in sorted((ROOT / "src/levels" / level).rglob("*.cpp")):
        text = path.read_text()
        lines, masked = text.split("\n"), masked_lines(text)
        routine = routines_by_line(masked)
        for n, (line, code) in enumerate(zip(lines, masked), 1):
            if n in routine and code.strip() and not code.lstrip().startswith("#"):
                by_kind = changes(line, code)
                if by_kind:
                    found.append({"file": str(path.relative_to(ROOT)), "line": n, "routine": routine[n],
                                  "original": line, "by_kind": by_kind})
    return found


def pick(args):
    skips = json.loads(Path(args.skip).read_text()) if args.skip else []
    skipped = {(s["file"], s["original"]) for s in skips}
    levels = [f"level{n.strip()}" for n in args.levels.split(",")] if args.levels else LEVELS
    unknown = [lv for lv in levels if lv not in LEVELS]
    if unknown:
        sys.exit(f"--levels: no such level {', '.join(lv[5:] for lv in unknown)} (levels are 1 to 6)")
    try:
        wanted = re.compile(args.files) if args.files else None
    except re.error as e:
        sys.exit(f"--files: not a regular expression: {e}")
    sizes = {lv: sum(len(p.read_text().split("\n")) for p in (ROOT / "src/levels" / lv).rglob("*.cpp")
                     if not wanted or wanted.search(str(p.relative_to(ROOT)))) for lv in levels}
    total = sum(sizes.values())
    if total == 0:
        sys.exit(f"--files: no source file of {', '.join(levels)} matches {args.files!r}")
    share = {lv: args.count * sizes[lv] / total for lv in levels}
    quota = {lv: max(1, int(share[lv])) for lv in levels}
    for lv in sorted(levels, key=lambda lv: share[lv] - quota[lv], reverse=True):
        if sum(quota.values()) >= args.count:
            break
        quota[lv] += 1
    sample = []
    for lv in levels:
        cands = [c for c in candidates(lv) if not wanted or wanted.search(c["file"])]
        random.Random(f"{args.seed}:{lv}").shuffle(cands)
        used, taken = set(), 0
        for c in cands:
            if taken == quota[lv]:
                break
            key = (c["file"], c["routine"])
            if key in used or (c["file"], c["original"]) in skipped:
                continue
            rng = random.Random(f"{args.seed}:{c['file']}:{c['original']}")
            kind = rng.choice(sorted(c["by_kind"]))
            used.add(key)
            taken += 1
            sample.append({"id": f"{lv}-{taken:02d}", "level": int(lv[5:]), "file": c["file"], "line": c["line"],
                           "routine": c["routine"], "kind": kind, "original": c["original"],
                           "changed": rng.choice(c["by_kind"][kind])})
    Path(args.out).write_text(json.dumps(sample, indent=1) + "\n")
    for e in sample:
        print(f"{e['id']}  {e['file']}:{e['line']}  {e['routine']}  [{e['kind']}]\n    - {e['original'].strip()}\n"
              f"    + {e['changed'].strip()}")
    print(f"{len(sample)} changes, per level {quota}")


# ---- planting ------------------------------------------------------------------------------------


def git_clean(file):
    return subprocess.run(["git", "-C", ROOT, "diff", "--quiet", "--", file]).returncode == 0


def tree(out):
    """The commit the work tree is on and whether it is clean: {"tree": commit, "clean": bool}, and when it
    is not, "uncommitted": git's short status of each file that differs (the --out file left out)."""
    commit = subprocess.run(["git", "-C", ROOT, "rev-parse", "HEAD"], capture_output=True, text=True, check=True).stdout.strip()
    status = subprocess.run(["git", "-C", ROOT, "status", "--porcelain"], capture_output=True, text=True, check=True).stdout
    out = os.path.relpath(Path(out).resolve(), ROOT)
    uncommitted = [line for line in status.splitlines() if line[3:] != out]
    return {"tree": commit, "clean": not uncommitted, **({"uncommitted": uncommitted} if uncommitted else {})}


def find_line(lines, entry):
    """Index of the entry's original line, the one nearest its recorded number."""
    hits = [i for i, text in enumerate(lines) if text == entry["original"]]
    return min(hits, key=lambda i: abs(i + 1 - entry["line"])) if hits else None


def binaries(build, level, only=None):
    found = sorted(p for p in build.glob("test_*") if p.is_file() and os.access(p, os.X_OK)
                   and (not only or p.name in only.split(",")))
    first = {f"test_level{level}": 0, "test_scenario": 1}
    return sorted(found, key=lambda p: first.get(p.name, 2))


def failed_tests(log):
    """The first failing tests a gtest log names. A parameterised test's line goes on after its name with
    ", where GetParam() = ..." (or ", where TypeParam = ..."): the name ends at the comma."""
    return sorted(set(re.findall(r"^\[  FAILED  \] ([^\s,]+)", log.read_text(errors="replace"), re.M)))[:5]


def default_signals():
    """A tool started in the background inherits ignored SIGINT and SIGQUIT; the tests want them as usual."""
    for sig in (signal.SIGINT, signal.SIGQUIT):
        signal.signal(sig, signal.SIG_DFL)


def run_tests(build, paths, args):
    """The binaries that fail, as {name: {status, failed tests}}; up to --jobs processes at once, in the given order.

    Each binary runs as --shards processes (gtest's own sharding), so a long level binary is split over the cores."""
    queue = [(path, i) for path in paths for i in range(args.shards)]
    running, caught = {}, {}
    logs = build / "plant-logs"
    logs.mkdir(exist_ok=True)
    try:
        while queue or running:
            if caught and not args.all_binaries:
                break
            while queue and len(running) < args.jobs:
                path, shard = queue.pop(0)
                if path.name in caught:
                    continue
                env = {**os.environ, "GTEST_TOTAL_SHARDS": str(args.shards), "GTEST_SHARD_INDEX": str(shard)}
                with open(logs / f"{path.name}.{shard}.log", "w") as out:
                    proc = subprocess.Popen([path, "--gtest_brief=1", "--gtest_fail_fast"], cwd=build, stdout=out, stderr=subprocess.STDOUT,
                                            env=env, start_new_session=True, preexec_fn=default_signals)
                running[(path.name, shard)] = (proc, time.time())
            time.sleep(0.2)
            for (name, shard), (proc, started) in list(running.items()):
                if proc.poll() is not None:
                    del running[(name, shard)]
                    if proc.returncode != 0 and name not in caught:
                        caught[name] = {"status": f"exit {proc.returncode}", "failed": failed_tests(logs / f"{name}.{shard}.log")}
                elif time.time() - started > args.timeout:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()
                    del running[(name, shard)]
                    caught.setdefault(name, {"status": "timeout", "failed": []})
            if not args.all_binaries:
                continue
            # with --all-binaries, the other shards of a binary already caught are not needed
            for (name, shard), (proc, _) in list(running.items()):
                if name in caught:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()
                    del running[(name, shard)]
    finally:
        for proc, _ in running.values():
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
    return caught


def build_tree(build, target=None, only=None):
    """Builds the target, else the binaries named in --binaries, else everything."""
    targets = [target] if target else (only.split(",") if only else [])
    command = ["ninja", "-C", build, f"-j{os.environ.get('PLANT_JOBS', '4')}"] + targets
    # on Ctrl-C or SIGTERM ninja is asked to stop and waited for: it stops its compilers (each in a
    # process group of its own) and drops their outputs. A compiler left running would write a changed
    # object after the source is put back, newer than it, and the build would keep it.
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        return proc.wait() == 0
    except BaseException:
        proc.terminate()
        try:
            proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
        raise


def force_relink(build):
    """After put_back the archive may still hold a changed object: the next build makes it anew."""
    if (build / "plant-stale").exists():
        (build / "libveldo_game.a").unlink(missing_ok=True)
        (build / "plant-stale").unlink()


def put_back(build, path, original, obj, saved):
    """Writes back the source and, with their old times, the source's old object, so that the next
    build does not compile the file again; the archive is made anew by the next change's build."""
    stat = path.stat()
    path.write_text(original)
    if saved:
        (build / "plant-stale").touch()
        obj.write_bytes(saved[0])
        os.utime(obj, ns=saved[1])
        os.utime(path, ns=(stat.st_atime_ns, saved[2]))


def plant_one(entry, build, args):
    path = ROOT / entry["file"]
    original = path.read_text()
    lines = original.split("\n")
    i = find_line(lines, entry)
    if i is None:
        return {"status": "not found"}
    lines[i] = entry["changed"]
    obj = build / "CMakeFiles/veldo_game.dir" / (entry["file"] + ".o")
    saved = None
    if obj.exists():
        saved = (obj.read_bytes(), (obj.stat().st_atime_ns, obj.stat().st_mtime_ns), path.stat().st_mtime_ns)
    backup = build / "plant-backup.json"
    backup.write_text(json.dumps({"file": entry["file"], "text": original}))
    try:
        path.write_text("\n".join(lines))
        first = [] if args.all_binaries else binaries(build, entry["level"], args.binaries)[:1]
        if not build_tree(build, first[0].name if first else None, args.binaries):
            return {"status": "not built", "at_line": i + 1}
        caught = run_tests(build, first, args) if first else {}
        if not caught:
            if not build_tree(build, only=args.binaries):
                return {"status": "not built", "at_line": i + 1}
            caught = run_tests(build, binaries(build, entry["level"], args.binaries)[len(first):], args)
        return {"status": "caught" if caught else "survived", "at_line": i + 1, "caught_by": caught}
    finally:
        put_back(build, path, original, obj, saved)
        backup.unlink()
        if not git_clean(entry["file"]):
            sys.exit(f"{entry['file']} differs from git after restoring it; stopping")


def summary(results):
    rows = [r for r in results if r["status"] in ("caught", "survived")]
    caught = sum(r["status"] == "caught" for r in rows)
    lines = [f"overall: {caught} of {len(rows)} caught" + (f" ({100 * caught / len(rows):.0f}%)" if rows else "")]
    for lv in range(1, 7):
        sub = [r for r in rows if r["level"] == lv]
        if sub:
            lines.append(f"  level {lv}: {sum(r['status'] == 'caught' for r in sub)} of {len(sub)}")
    others = [r["id"] for r in results if r["status"] not in ("caught", "survived")]
    if others:
        lines.append(f"left out (not built / not found): {', '.join(others)}")
    return "\n".join(lines)


def interrupted(*_):
    raise KeyboardInterrupt  # so that the change in place is put back


def read_json(name, option, what, key=None):
    """The JSON file an option names (or its `key`), else a one-line error naming the option."""
    try:
        data = json.loads(Path(name).read_text())
        return data[key] if key else data
    except (OSError, ValueError, KeyError, TypeError) as e:
        sys.exit(f"{option} {name}: cannot read it as {what} ({e!r})")


def plant(args):
    build = (ROOT / args.build_dir).resolve()
    backup = build / "plant-backup.json"
    if backup.exists():  # an earlier run was killed while a change was in place
        saved = json.loads(backup.read_text())
        (ROOT / saved["file"]).write_text(saved["text"])
        backup.unlink()
    sample = read_json(args.sample, "--sample", "a sample")
    carried = []  # with --only, the earlier results of the entries not planted again
    if args.only:
        earlier = read_json(args.only, "--only", "a result", "results")
        carried = [{**r, "carried_from": args.only} for r in earlier if r["status"] != "survived"]
        survivors = {r["id"] for r in earlier if r["status"] == "survived"}
        sample = [e for e in sample if e["id"] in survivors]
    planted_on = tree(args.out)
    if args.resume and Path(args.out).exists():
        earlier = read_json(args.out, "--out", "a result")
        was = {k: earlier.get(k) for k in planted_on}
        if was != planted_on:
            sys.exit(f"--resume: {args.out} was planted on {was}, the tree is now {planted_on}; plant into a new --out")
        done = read_json(args.out, "--out", "a result", "results")
        carried = [r for r in carried if r["id"] not in {d["id"] for d in done}] + done
        sample = [e for e in sample if e["id"] not in {d["id"] for d in done}]
    dirty = [e["file"] for e in sample if not git_clean(e["file"])]
    if dirty:
        sys.exit(f"uncommitted changes in {sorted(set(dirty))}; commit or stash them first")
    if args.binaries:
        missing = [n for n in args.binaries.split(",") if not (build / n).is_file()]
        if missing:
            sys.exit(f"--binaries: no {', '.join(missing)} in {build} (build it first)")
    signal.signal(signal.SIGTERM, interrupted)
    force_relink(build)  # an earlier run may have left a changed object in the archive
    if not args.no_baseline:
        print("baseline: building and running every test binary unchanged", flush=True)
        start = time.time()
        if not build_tree(build, only=args.binaries):
            sys.exit("the unchanged tree does not build")
        failing = run_tests(build, binaries(build, 0, args.binaries), argparse.Namespace(**{**vars(args), "all_binaries": True}))
        if failing:
            sys.exit(f"tests fail without any change: {failing}")
        print(f"baseline passes in {time.time() - start:.0f} s", flush=True)
    results = list(carried)
    planted = set()
    try:
        for entry in sample:
            start = time.time()
            planted.add(entry["file"])
            result = {**{k: entry[k] for k in ("id", "level", "file", "line", "routine", "kind")}, **plant_one(entry, build, args)}
            result["seconds"] = round(time.time() - start)
            results.append(result)
            by = ", ".join(result.get("caught_by", {})) or "-"
            print(f"{entry['id']:10} {result['status']:10} {result['seconds']:5d} s  {entry['file']}:{entry['line']}"
                  f"  {entry['routine']}  [{entry['kind']}]  by {by}", flush=True)
            Path(args.out).write_text(json.dumps({"sample": args.sample, **planted_on, "results": results}, indent=1) + "\n")
    finally:
        # each source got its old time back, so another build dir that compiled it while a change was in
        # place would keep that object: a new time makes every build compile it again once
        for name in planted:
            os.utime(ROOT / name)
    force_relink(build)
    build_tree(build, only=args.binaries)  # leave the build matching the sources
    print(summary(results))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="mode", required=True)
    p = sub.add_parser("pick", help="write a seeded sample of changes")
    p.add_argument("--seed", required=True)
    p.add_argument("--count", type=int, default=36)
    p.add_argument("--levels", help="only these levels, e.g. 4 or 1,6 (the count is spread over them)")
    p.add_argument("--files", help="only source files whose path matches this regular expression")
    p.add_argument("--skip", help="JSON list of {file, original, reason} to leave out")
    p.add_argument("--out", required=True)
    p = sub.add_parser("plant", help="plant each change of a sample and run the tests")
    p.add_argument("--sample", required=True)
    p.add_argument("--build-dir", default="build/plant")
    p.add_argument("--out", required=True)
    p.add_argument("--only", help="an earlier result: plant only its survivors")
    p.add_argument("--resume", action="store_true", help="keep the results already in --out and plant the rest")
    p.add_argument("--binaries", help="run only these test binaries, e.g. test_level4 (a quick self-check;"
                   " a change another binary would catch then counts as survived)")
    p.add_argument("--all-binaries", action="store_true", help="run every binary, not stop at the first failure")
    p.add_argument("--jobs", type=int, default=4, help="test processes run at once")
    p.add_argument("--shards", type=int, default=1, help="processes each test binary is split into (gtest sharding)")
    p.add_argument("--timeout", type=int, default=300, help="seconds a binary may run")
    p.add_argument("--no-baseline", action="store_true", help="skip the check that the unchanged tree passes")
    args = parser.parse_args()
    for option in ("jobs", "shards", "timeout"):
        if getattr(args, option, 1) < 1:
            parser.error(f"--{option} must be at least 1")
    pick(args) if args.mode == "pick" else plant(args)


if __name__ == "__main__":
    main()
