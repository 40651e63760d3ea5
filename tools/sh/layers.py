#!/usr/bin/env python3
"""Refuses an include that breaks the layering of src/ and prints the offending lines.

Each folder of src/ is one library (pf_library in its CMakeLists.txt, with its DEPS). A file may include its own
library and the libraries that one depends on, directly or through others. Only engine/, services/ and app/ (and
server/, which never includes src/) include third-party or system headers; game code sees the C++ standard
library, fmt and the engine.

Usage: layers.py [ROOT]   (ROOT defaults to the checkout holding this script)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
SRC = ROOT / "src"

STANDARD = set(
    """algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
    climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
    cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution filesystem format
    forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
    limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
    ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept stop_token
    streambuf string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version""".split()
)
ALLOWED_EVERYWHERE = re.compile(r"^fmt/")
THIRD_PARTY_OK = {"engine", "services", "app"}

LIBRARY = re.compile(r"pf_library\(\s*(\w+)(.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def libraries():
    """Folder -> set of folders it may include (itself and its dependencies, transitively)."""
    by_target, folder_of = {}, {}
    for cmake in sorted(SRC.glob("*/CMakeLists.txt")):
        folder = cmake.parent.name
        match = LIBRARY.search(cmake.read_text())
        if not match:
            continue
        target, rest = match.group(1), match.group(2)
        deps = re.search(r"\bDEPS\b(.*?)(\bPRIVATE_DEPS\b|$)", rest, re.S)
        by_target[target] = [d for d in (deps.group(1).split() if deps else []) if d.startswith("pf_")]
        folder_of[target] = folder

    def closure(target, seen):
        for dep in by_target.get(target, []):
            if dep not in seen:
                seen.add(dep)
                closure(dep, seen)
        return seen

    return {folder_of[t]: {folder_of[d] for d in closure(t, {t}) if d in folder_of} for t in by_target}


def main():
    allowed = libraries()
    folders = set(allowed)
    faults = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        owner = path.relative_to(SRC).parts[0]
        if owner not in allowed:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            top = header.split("/")[0]
            where = f"{path.relative_to(ROOT)}:{number}: {line.strip()}"
            if quote == '"' and top in folders:
                if top not in allowed[owner]:
                    faults.append(f"{where}\n    {owner}/ does not depend on {top}/")
            elif quote == "<" and owner not in THIRD_PARTY_OK:
                if header not in STANDARD and not ALLOWED_EVERYWHERE.match(header):
                    faults.append(f"{where}\n    only engine/, services/ and app/ include third-party headers")
    for path in sorted((ROOT / "server").rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) == '"' and match.group(2).split("/")[0] in folders:
                    faults.append(f"{path.relative_to(ROOT)}:{number}: {line.strip()}\n    the server shares no code with the client")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
