#!/usr/bin/env python3
"""Fails when the API reference and the program disagree.

usage: check.py INVENTORY_TOOL ZANDOR API_JSON

Every method and constant the binding layer registers (as the inventory tool reports it) must
be in docs/api.json, and every method and constant docs/api.json names must exist in a running
zandor. Each must also have a description.
"""

import json
import os
import subprocess
import sys
import tempfile


def main():
    inventory_tool, zandor, api_json = sys.argv[1:]
    with open(api_json, encoding="utf-8") as f:
        api = json.load(f)
    documented = {(m["owner"], m["name"]) for m in api["methods"]}
    documented_constants = {c["name"] for c in api["constants"]} | set(api["classes"])
    problems = [f"no description: {m['owner']} {m['name']}" for m in api["methods"]
                if not m["description"]]
    # An example of what inspect shows must be of the class it describes
    problems += [f"{m['owner']}#inspect shows another class: {m['description']}" for m in api["methods"]
                 if m["name"] == "inspect" and "#<" in m["description"] and f"#<{m['owner']} " not in m["description"]]

    registered, constants = set(), set()
    report = subprocess.run([inventory_tool], capture_output=True, text=True, check=True).stdout
    for line in report.splitlines():
        kind, *rest = line.split("\t")
        if kind == "method":
            registered.add((rest[0], rest[1]))
        elif kind == "singleton":
            registered.add((rest[0] + ".", rest[1]))
        elif kind in ("constant", "class"):
            constants.add(rest[0])
    problems += [f"registered but not in the reference: {o} {n}"
                 for o, n in sorted(registered - documented)]
    problems += [f"registered but not in the reference: constant {n}"
                 for n in sorted(constants - documented_constants)]

    # The other way round, in the real runner: everything the reference names exists.
    lines = ["missing = []"]
    for owner, name in sorted(documented):
        if owner.endswith("."):
            test = f"{owner[:-1]}.respond_to?({name!r})"
        else:
            test = f"{owner}.method_defined?({name!r})"
        lines.append(f"missing << '{owner} {name}' unless ({test})")
    for name in sorted(documented_constants):
        lines.append(f"missing << 'constant {name}' unless Object.const_defined?({name!r})")
    lines.append("puts missing")
    with tempfile.NamedTemporaryFile("w", suffix=".rb", delete=False) as script:
        script.write("\n".join(lines) + "\n")
    try:
        run = subprocess.run([zandor, script.name], capture_output=True, text=True)
    finally:
        os.unlink(script.name)
    if run.returncode != 0:
        problems.append(f"zandor failed ({run.returncode}): {run.stderr.strip()}")
    problems += [f"in the reference but not in zandor: {line}" for line in run.stdout.split("\n") if line]

    for problem in problems:
        print(problem)
    print(f"{len(documented)} methods and {len(documented_constants)} constants and classes checked")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
