#!/usr/bin/env python3
"""Checks that the top-level folders of the program include each other only downwards.

usage: check.py PROJECT_DIR

The one direction, written once below: a folder may include its own headers, those of the
folders it depends on, and the engine's public headers (engine/include: engine.h,
engine_host.h). Nothing outside engine/ includes engine/src. An include of "folder/file.h" is an
edge from the including file's folder; one the table does not allow (upwards, sideways, into
engine/src) is printed with the files that make it, and the check exits 1.
"""
import os
import re
import sys

# Each folder and the folders it may include, top to bottom.
DEPENDS_ON = {
    "host": {"stdlib", "bindings", "script"},     # the programs: start-up, runs, pack
    "stdlib": {"script"},                         # the interpreter libraries
    "bindings": {"script"},                       # Kernel methods and value classes
    "script": {"rite"},                           # the script loader
    "rite": set(),                                # the bytecode verifier
    "engine": set(),                              # the game library (tools/engine_layering)
}
ENGINE_PUBLIC = {"engine.h", "engine_host.h"}
SOURCE_SUFFIXES = (".c", ".cpp", ".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def included_folder(included, engine_src_folders):
    """The top-level folder an include names, "engine/src" for the engine's internals, or None."""
    first = included.split("/")[0]
    if included in ENGINE_PUBLIC or first == "constants":
        return "engine"
    if "/" not in included:
        return None                     # a file beside it or a generated header (zandor_version.h)
    if first in DEPENDS_ON:
        return first
    if first in engine_src_folders:
        return "engine/src"
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    engine_src_folders = set(os.listdir(os.path.join(root, "engine", "src")))
    wrong = {}
    edges = 0
    for folder in DEPENDS_ON:
        if folder == "engine":
            continue                    # the engine's own folders: tools/engine_layering
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    text = source.read()
                for included in INCLUDE.findall(text):
                    target = included_folder(included, engine_src_folders)
                    if target is None or target == folder:
                        continue
                    edges += 1
                    if target != "engine" and target not in DEPENDS_ON[folder]:
                        wrong.setdefault((folder, target), set()).add(os.path.relpath(path, root))
    if not wrong:
        print(f"{edges} includes across folders, all downwards")
        return 0
    for (source, target), paths in sorted(wrong.items()):
        direction = "into the engine's internals" if target == "engine/src" else "against the layering"
        print(f"{source} -> {target} ({direction}): " + ", ".join(sorted(paths)))
    return 1


if __name__ == "__main__":
    sys.exit(main())
