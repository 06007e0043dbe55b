#!/usr/bin/env python3
"""The layers of src/ point one way: a folder uses the folders of its row in LAYERS, what those
use, and so on down, never a folder above it. Checked on a build, not on the text of the sources:

- includes: each file of src/ is preprocessed with the build's own compile command, and every
  file the preprocessor opens (-H, which also names the file that opened it) is checked, so angle
  brackets, ../, macros and .inc files count as what they really open;
- symbols: every symbol that a folder's library leaves undefined (nm) is defined in that folder,
  in a folder it may use, or outside src/ (the C++ library, ncurses...);
- the links CMake gives each folder's library reach exactly the folders its row reaches;
- every folder of src/ has a row, and no file lies directly under src/.

BUILD_DIR holds compile_commands.json and folder_libraries.txt (written by tests/CMakeLists.txt:
one line per folder library, the folder, its archive and the folders it links).
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# Each folder and the folders it uses directly, as its library links them in CMakeLists.txt.
REPORT_LAYERS = ["report", "dataset", "records", "stats", "tables", "shell"]
LAYERS = {
    "platform": [],
    "text": ["platform"],
    "shell": ["platform", "text"],
    "tables": ["platform", "text"],
    "records": ["platform", "text"],
    "dataset": ["records", "shell"],
    "stats": ["text"],
    "report": ["text"],
    # The four reports build on everything below them but never on each other.
    "distribution": REPORT_LAYERS,
    "anova": REPORT_LAYERS,
    "correlation": REPORT_LAYERS,
    "crosstab": REPORT_LAYERS,
    "analysis": ["distribution", "anova", "correlation", "crosstab"],
    "app": ["analysis"],
}


def reach(graph, folder):
    """The folders folder may use: its row, their rows, and so on."""
    seen, todo = set(), list(graph.get(folder, []))
    while todo:
        used = todo.pop()
        if used not in seen:
            seen.add(used)
            todo.extend(graph.get(used, []))
    return seen


def may_use(folder):
    used = [f for f in LAYERS if f in reach(LAYERS, folder)]
    return f"{folder} may use only: {' '.join(used) or 'no other folder'}"


class Tree:
    def __init__(self, src):
        self.src = os.path.realpath(src)
        self.problems = set()

    def folder(self, path):
        """The folder of src/ that holds path; "" directly under src/, None outside it."""
        rel = os.path.relpath(path, self.src)
        if rel == os.pardir or rel.startswith(os.pardir + os.sep):
            return None
        parts = rel.split(os.sep)
        return parts[0] if len(parts) > 1 else ""

    def show(self, path):
        return os.path.relpath(path, os.path.dirname(self.src))

    def report(self, path, text):
        self.problems.add(f"{self.show(path)}: {text}")


def check_folders(tree):
    for name in sorted(os.listdir(tree.src)):
        path = os.path.join(tree.src, name)
        if not os.path.isdir(path):
            tree.report(path, "a file directly under src/, in no folder")
        elif name not in LAYERS:
            tree.report(path, "a folder without a row in LAYERS (tests/layering_check.py)")


def preprocess_command(entry):
    """entry's compile command, changed to preprocess standard input and list what it opens."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    command, skip = [args[0]], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD") and \
                os.path.realpath(os.path.join(entry["directory"], arg)) != source:
            command.append(arg)
    # The file comes in through an include of its own, so a header is not taken for a source.
    return command + ["-E", "-H", "-o", os.devnull, "-x", "c++", "-"]


def check_includes(tree, entry, path):
    run = subprocess.run(preprocess_command(entry), cwd=entry["directory"],
                         input=f'#include "{path}"\n', capture_output=True, text=True)
    if run.returncode != 0:
        first = next((line for line in run.stderr.splitlines() if "error" in line), "")
        tree.report(path, f"the preprocessor stopped: {first}")
    stack = [path]  # the files open at each depth of the -H tree
    for line in run.stderr.splitlines():
        match = re.fullmatch(r"(\.+) (.+)", line)
        if not match:
            continue
        del stack[len(match[1]):]
        opened = os.path.realpath(os.path.join(entry["directory"], match[2]))
        # A file outside src/ (or loose under it) passes on what it opens to the one that opened it.
        owner = next(p for p in reversed(stack) if tree.folder(p))
        stack.append(opened)
        used, folder = tree.folder(opened), tree.folder(owner)
        if used and used != folder and used not in reach(LAYERS, folder):
            through = "" if owner == stack[-2] else f" (through {tree.show(stack[-2])})"
            tree.report(owner, f"includes {tree.show(opened)}{through}; {may_use(folder)}")


def check_sources(tree, build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    by_file, by_folder = {}, {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if tree.folder(path):
            by_file.setdefault(path, entry)
            by_folder.setdefault(tree.folder(path), entry)
    any_entry = next(iter(by_file.values()), None)
    runs = []
    for top, _, names in os.walk(tree.src):
        for path in (os.path.join(top, name) for name in names):
            if not tree.folder(path):
                continue
            # A header is preprocessed as a source of its own folder would be.
            entry = by_file.get(path) or by_folder.get(tree.folder(path)) or any_entry
            if path.endswith(".cpp") and path not in by_file:
                tree.report(path, "a source without a compile command: configure and build again")
            elif entry:
                runs.append((entry, path))
    if not runs:
        tree.problems.add(f"{build}/compile_commands.json: no file of src/ to check")
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        list(pool.map(lambda run: check_includes(tree, *run), runs))
    return len(runs)


def read_libraries(tree, build):
    """folder -> (archive, linked folders), for each folder of src/ with a row in LAYERS."""
    libraries = {}
    with open(os.path.join(build, "folder_libraries.txt"), encoding="utf-8") as f:
        for line in f:
            folder, archive, *links = line.split()
            libraries[folder] = (archive, links)
    present = [f for f in LAYERS if os.path.isdir(os.path.join(tree.src, f))]
    for folder in present:
        if folder not in libraries:
            tree.report(os.path.join(tree.src, folder), "a folder without a library in the build")
        elif not os.path.isfile(libraries[folder][0]):
            tree.report(os.path.join(tree.src, folder), f"no {libraries[folder][0]}: build first")
    libraries = {f: libraries[f] for f in present if f in libraries}
    links = {f: linked for f, (_, linked) in libraries.items()}
    for folder in libraries:
        linked = (reach(links, folder) - {folder}) & set(present)
        allowed = reach(LAYERS, folder) & set(present)
        if linked != allowed:
            tree.problems.add(
                f"CMakeLists.txt: tabulor_{folder} links "
                f"{' '.join(f for f in LAYERS if f in linked) or 'nothing'}"
                f" (with what they link); {may_use(folder)}")
    return {f: archive for f, (archive, _) in libraries.items() if os.path.isfile(archive)}


def external_symbols(nm, archive):
    """(object, symbol, whether defined) for each external symbol of the archive."""
    listing = subprocess.run([nm, "-A", "-g", "-P", archive], capture_output=True, text=True,
                             check=True).stdout
    for match in re.finditer(r"^.*\[(.+)\]: (\S+) (\S)", listing, re.MULTILINE):
        yield match[1], match[2], match[3] not in "Uvw"


def demangled(symbols):
    run = subprocess.run(["c++filt"], input="\n".join(symbols), capture_output=True, text=True)
    names = run.stdout.splitlines()
    return dict(zip(symbols, names)) if len(names) == len(symbols) else {s: s for s in symbols}


def check_symbols(tree, archives, nm):
    listings = {f: list(external_symbols(nm, a)) for f, a in archives.items()}
    defined = {}  # symbol -> {folder: object that defines it}
    for folder, listing in listings.items():
        for obj, symbol, is_defined in listing:
            if is_defined:
                defined.setdefault(symbol, {}).setdefault(folder, obj)
    taken = []
    for folder, listing in listings.items():
        own = reach(LAYERS, folder) | {folder}
        for obj, symbol, is_defined in listing:
            if not is_defined and symbol in defined and not own & defined[symbol].keys():
                other, other_obj = next(iter(sorted(defined[symbol].items())))
                taken.append((folder, obj, symbol, other, other_obj))
    names = demangled(sorted({t[2] for t in taken}))

    def source(folder, obj):  # CMake names an object for its source: mean.cpp.o
        return os.path.join(tree.src, folder, obj.removesuffix(".o"))

    for folder, obj, symbol, other, other_obj in taken:
        tree.report(source(folder, obj), f"takes {names[symbol]} from "
                    f"{tree.show(source(other, other_obj))}; {may_use(folder)}")
    return sum(len(listing) for listing in listings.values())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("src_dir")
    parser.add_argument("build_dir")
    parser.add_argument("--nm", default=os.environ.get("NM", "nm"))
    args = parser.parse_args()
    tree = Tree(args.src_dir)
    build = os.path.realpath(args.build_dir)
    try:
        check_folders(tree)
        files = check_sources(tree, build)
        symbols = check_symbols(tree, read_libraries(tree, build), args.nm)
    except (OSError, subprocess.CalledProcessError) as error:
        print(f"layering: {error}: configure and build {build} first")
        return 1
    for problem in sorted(tree.problems):
        print(problem)
    if tree.problems:
        print(f"{len(tree.problems)} problem(s) against the layers")
        return 1
    print(f"layering: the {files} files of src/ and the {symbols} symbols of its libraries "
          "follow the table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
