#!/usr/bin/env python3
"""Checks that the engine's folders include each other without cycles.

usage: check.py ENGINE_SRC_DIR

An include of "folder/file.h" from another folder is an edge of the folder graph. The only
edges allowed to close a cycle are the platform's event callbacks into core/, input/ and replay/.
Prints each cycle with the files that make it and exits 1, or exits 0 when there is none.
"""
import os
import re
import sys

# The platform delivers events by calling back into the folders that call it, and hands each
# event to the observation point of a recording or a replay on the way.
ALLOWED_BACK_EDGES = {("platform", "core"), ("platform", "input"), ("platform", "replay")}
SKIPPED_FOLDERS = {"third_party"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_edges(root):
    """Maps (from_folder, to_folder) to the files whose includes make that edge."""
    folders = {name for name in os.listdir(root) if os.path.isdir(os.path.join(root, name))}
    edges = {}
    for directory, _, files in os.walk(root):
        source_folder = os.path.relpath(directory, root).split(os.sep)[0]
        if source_folder in SKIPPED_FOLDERS or source_folder == ".":
            continue
        for name in files:
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
            for included in INCLUDE.findall(text):
                target_folder = included.split("/")[0]
                if "/" in included and target_folder in folders and target_folder != source_folder:
                    edges.setdefault((source_folder, target_folder), set()).add(os.path.relpath(path, root))
    return edges


def find_cycle(graph):
    """Answers one cycle of the graph as a list of folders, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for next_node in sorted(graph.get(node, ())):
            if state.get(next_node) == "open":
                return stack[stack.index(next_node):] + [next_node]
            if next_node not in state:
                cycle = visit(next_node)
                if cycle:
                    return cycle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    edges = folder_edges(sys.argv[1])
    graph = {}
    for (source, target) in edges:
        if (source, target) not in ALLOWED_BACK_EDGES:
            graph.setdefault(source, set()).add(target)
    cycle = find_cycle(graph)
    if cycle is None:
        print(f"{len(edges)} folder edges, no cycle")
        return 0
    print("include cycle between engine folders: " + " -> ".join(cycle))
    for source, target in zip(cycle, cycle[1:]):
        print(f"  {source} -> {target}: " + ", ".join(sorted(edges[(source, target)])))
    return 1


if __name__ == "__main__":
    sys.exit(main())
