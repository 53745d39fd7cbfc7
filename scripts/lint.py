#!/usr/bin/env python3
"""Runs clang-tidy with the checks of .clang-tidy over the game's sources.

    lint.py BUILD_DIR JOBS [--since REVISION] [FILE ...]

Uses BUILD_DIR/compile_commands.json (make lint configures build/test for it) and
runs JOBS clang-tidy processes at a time. Without FILE or --since it lints every
source under src/. With FILEs, or with --since (the files under src/ changed
since REVISION, new ones included), it reports only the findings in those files,
so the code a change touches can be held clean while older findings wait; a
header is checked through the source of its name or a source that includes it.

Prints each finding once (a header's findings come from every source that
includes it) and a count per check; exits 1 when there is a finding.
"""

from __future__ import annotations

import argparse
import collections
import concurrent.futures
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FINDING = re.compile(r"^(?P<file>[^\s:][^:]*):(?P<line>\d+):(?P<col>\d+): (?P<kind>warning|error): "
                     r"(?P<message>.*?)(?: \[(?P<check>[\w.,-]+)\])?$")
ANSI = re.compile(r"\x1b\[[0-9;]*m")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def database_sources(build: str) -> list[str]:
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as db:
        entries = json.load(db)
    sources = {os.path.normpath(os.path.join(e["directory"], e["file"])) for e in entries}
    src = os.path.join(ROOT, "src") + os.sep
    return sorted(s for s in sources if s.startswith(src))


def changed_files(revision: str) -> list[str]:
    def git(*arguments: str) -> list[str]:
        output = subprocess.run(["git", *arguments], cwd=ROOT, check=True, capture_output=True, text=True).stdout
        return [line for line in output.splitlines() if line.strip()]

    paths = git("diff", "--name-only", revision, "--", "src") + git("ls-files", "--others", "--exclude-standard", "src")
    return [os.path.join(ROOT, path) for path in paths]


def includers(src: str) -> dict[str, set[str]]:
    """For each header under src/ (as written in an include), the files that include it."""
    found: dict[str, set[str]] = collections.defaultdict(set)
    for directory, _, names in os.walk(src):
        for name in names:
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as text:
                for line in text:
                    match = INCLUDE.match(line)
                    if match:
                        found[os.path.join(src, match[1])].add(path)
    return found


def pick_sources(all_sources: list[str], wanted: list[str]) -> list[str]:
    """The compiled sources that cover `wanted`: a source itself; for a header, the source
    of the same name, else the first source that includes it (directly or through headers)."""
    known = set(all_sources)
    included_by = None
    picked = set()
    for path in (os.path.abspath(p) for p in wanted):
        if path in known:
            picked.add(path)
            continue
        stem, suffix = os.path.splitext(path)
        if suffix not in (".h", ".hpp"):
            continue
        if stem + ".cpp" in known:
            picked.add(stem + ".cpp")
            continue
        if included_by is None:
            included_by = includers(os.path.join(ROOT, "src"))
        seen, queue = {path}, [path]
        while queue:
            users = sorted(included_by.get(queue.pop(0), ()))
            source = next((u for u in users if u in known), None)
            if source:
                picked.add(source)
                break
            queue += [u for u in users if u not in seen]
            seen.update(users)
    return sorted(picked)


def run_tidy(source: str, build: str) -> str:
    tidy = os.environ.get("CLANG_TIDY", "clang-tidy")
    result = subprocess.run([tidy, "-p", build, "--quiet", source], cwd=ROOT, capture_output=True, text=True)
    return ANSI.sub("", result.stdout + result.stderr)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("jobs", type=int)
    parser.add_argument("--since", help="lint what changed since this git revision")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()

    all_sources = database_sources(args.build)
    only_in = None
    if args.since:
        changed = changed_files(args.since)
        only_in = {os.path.abspath(p) for p in changed}
        sources = pick_sources(all_sources, changed)
    elif args.files:
        only_in = {os.path.abspath(p) for p in args.files}
        sources = pick_sources(all_sources, args.files)
    else:
        sources = all_sources
    if not sources:
        print("lint: no sources to check")
        return 0
    print(f"lint: clang-tidy over {len(sources)} sources, {args.jobs} at a time")

    findings: dict[tuple[str, int, int, str], str] = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for output in pool.map(lambda s: run_tidy(s, args.build), sources):
            for line in output.splitlines():
                match = FINDING.match(line)
                if not match:
                    continue
                path = os.path.abspath(os.path.join(ROOT, match["file"]))
                if only_in is not None and path not in only_in:
                    continue
                check = match["check"] or f"clang-diagnostic-{match['kind']}"
                key = (os.path.relpath(path, ROOT), int(match["line"]), int(match["col"]), check)
                findings.setdefault(key, f"{match['kind']}: {match['message']} [{check}]")

    for (path, line, col, _), text in sorted(findings.items()):
        print(f"{path}:{line}:{col}: {text}")
    per_check = collections.Counter(check for (_, _, _, check) in findings)
    for check, count in sorted(per_check.items(), key=lambda item: (-item[1], item[0])):
        print(f"{count:5d}  {check}")
    print(f"lint: {len(findings)} finding(s)")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
