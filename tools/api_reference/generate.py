#!/usr/bin/env python3
"""Writes the API reference (docs/api.md and docs/api.json) from the binding layer.

Reads every registration row (mrb_define_method) of bindings/ with the native function behind
it (its mrb_get_args format gives the arguments and their types, the engine function it calls,
what it answers), the Ruby halves of the value classes (def, attr_reader, alias), the inventory
that the inventory tool prints (what a running program registers: the authority for which
methods and constants exist, and the constants' values), the comments of the constant texts
(as the build generates them, from the constant tables), and the descriptions table beside
this file. The reference ends with zandor's options, read from its option table
(host/run/command_line.cpp), the table its --help prints.

Fails, writing nothing, when a registered method's row or C function cannot be read (the binding
would be documented without its arguments), when a method the program registers is defined
nowhere it reads, or when a row's declared arity (MRB_ARGS_REQ(2)...) is not what the function
parses; a row whose arity differs on purpose says why in a comment on its line.
The C function is `static mrb_value NAME(mrb_state *mrb, mrb_value self)` with its body, on lines
of their own or on one line. Its arguments are those of its mrb_get_args, of the setter helper it
calls, or, when it hands an engine function to a helper that parses that function's parameters
(`return edit_image(mrb, ImageColorTint);`), that function's parameters.

usage: generate.py SOURCE_DIR INVENTORY_FILE OUT_DIR CONSTANT_TEXTS_DIR
       generate.py --check BINDINGS_DIR ENGINE_HEADER   (only reads the bindings; exit 1 on a failure)
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Areas in the order the reference shows them, and the binding files that make each one.
AREAS = [
    ("Window", ["core/window", "core/cursor", "core/misc"]),
    ("Drawing and timing", ["core/drawing", "core/timing", "core/screen_space"]),
    ("Files", ["core/file_helpers"]),
    ("Shapes", ["shapes/"]),
    ("Textures and images", ["textures/"]),
    ("Text", ["text/"]),
    ("Input", ["core/keyboard", "core/mouse", "core/touch", "core/gestures", "core/files"]),
    ("Gamepad", ["core/gamepad"]),
    ("Audio", ["audio/device", "audio/sound", "audio/wave"]),
    ("Music", ["audio/music"]),
    ("Value classes", ["models/"]),
]
OTHER_AREA = "Other"

# The value classes in the order the reference shows them.
CLASS_ORDER = ["Vector2", "Rectangle", "Colour", "Camera2D", "Image", "Texture2D", "Font", "Sound", "Music",
               "Wave", "RenderTexture2D", "NPatchInfo"]

# Headings of the method groups inside an area, by binding file stem; others are capitalised.
GROUP_TITLES = {"window": "Window and monitors", "misc": "Screenshots, flags, log, URL, clipboard",
                "drawing": "Frame and drawing modes", "screen_space": "Screen and world space",
                "files": "Dropped files", "device": "Audio device", "sound": "Sounds",
                "music": "Music streams", "collision": "Collision", "textures": "Textures and images",
                "file_helpers": "Files and paths", "wave": "Waves",
                "render_texture": "Render textures and blending"}

# Constant groups: name prefix, title, area. The first matching prefix wins.
CONSTANT_GROUPS = [
    ("FLAG_", "Window flags", "Window"),
    ("LOG_", "Trace log levels", "Window"),
    ("KEY_", "Keys", "Input"),
    ("MOUSE_CURSOR_", "Mouse cursors", "Input"),
    ("MOUSE_", "Mouse buttons", "Input"),
    ("GESTURE_", "Gestures", "Input"),
    ("GAMEPAD_BUTTON_", "Gamepad buttons", "Gamepad"),
    ("GAMEPAD_AXIS_", "Gamepad axes", "Gamepad"),
    ("GAMEPAD_", "Gamepad", "Gamepad"),
    ("MUSIC_", "Music context types", "Music"),
    ("TEXTURE_FILTER_", "Texture filters", "Textures and images"),
    ("TEXTURE_WRAP_", "Texture wraps", "Textures and images"),
    ("NPATCH_", "N-patch layouts", "Textures and images"),
    ("BLEND_", "Blend modes", "Textures and images"),
]

FORMAT_TYPES = {"i": "Integer", "f": "Float", "b": "any (truth value)", "z": "String",
                "S": "String", "A": "Array", "o": "any", "s": "String", "n": "Symbol",
                "H": "Hash", "C": "Class", "&": "block"}
RESULT_HELPERS = {"int_result": "Integer", "uint_result": "Integer", "float_result": "Float",
                  "bool_result": "true or false", "string_result": "String",
                  "integer_setter": "Integer", "float_setter": "Float",
                  "bool_setter": "true or false", "finish_initialize": "self"}
ENGINE_TYPES = {"Color": "Colour", "Texture": "Texture2D", "Texture2D": "Texture2D"}
PARAMETER_TYPES = {"int": "Integer", "unsigned int": "Integer", "float": "Float", "double": "Float",
                   "bool": "true or false", "char*": "String", "Color": "Colour", "Color*": "Colour"}
# The letter each setter helper parses its one argument with.
SETTER_LETTERS = {"integer_setter": "i", "float_setter": "f", "bool_setter": "b"}
# A binding's C function, its body on lines of its own (closed at the start of a line) or on one line.
NATIVE_FUNCTION = re.compile(r"^static mrb_value\s+(\w+)\(mrb_state \*mrb, mrb_value self\)\s*"
                             r"(?:\{[ \t]*\n(.*?)^\}|\{([^\n]*)\}[ \t]*$)", re.M | re.S)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def source_files(root, suffix):
    for folder, _, names in sorted(os.walk(root)):
        for name in sorted(names):
            if name.endswith(suffix):
                yield os.path.join(folder, name)


# --------------------------------------------------------------------------------------
# Inputs
# --------------------------------------------------------------------------------------

ENGINE_DECLARATION = re.compile(r"^\s*(?:const\s+)?([A-Za-z_]\w*)\s*(\**)\s*([A-Z]\w*)\s*\(([^;{]*)\)\s*;", re.M)


def engine_functions(header):
    """Engine function name -> result type, from engine.h."""
    return {m.group(3): m.group(1) + m.group(2) for m in ENGINE_DECLARATION.finditer(read(header))}


def engine_parameters(header):
    """Engine function name -> its parameters as script arguments, from engine.h."""
    found = {}
    for m in ENGINE_DECLARATION.finditer(read(header)):
        arguments = []
        for parameter in split_args(m.group(4)):
            p = re.fullmatch(r"(?:const\s+)?((?:unsigned\s+)?\w+)(\s*\*+\s*|\s+)(\w+)", parameter)
            if not p:
                continue    # void, or a form no helper hands over (the arity check notices)
            kind = p.group(1) + p.group(2).strip()
            arguments.append({"name": script_name(p.group(3)), "type": PARAMETER_TYPES.get(kind, kind.rstrip("*")),
                              "optional": False})
        found[m.group(3)] = arguments
    return found


def script_name(parameter):
    """A C parameter's name as the scripts spell names: snake_case, British."""
    return re.sub(r"(?<=[a-z0-9])([A-Z])", r"_\1", parameter).lower().replace("color", "colour")


def split_args(text):
    """Splits a C argument list at its top-level commas."""
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch in "([":
            depth += 1
        elif ch in ")]":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += ch
    if current.strip():
        parts.append(current.strip())
    return parts


def native_functions(text, engine, parameters):
    """Native function name -> {arguments, arity, calls, result} from one .cpp file.

    arity is (required, optional, rest) as parsed, or None when the body parses its arguments
    some other way."""
    found = {}
    for m in NATIVE_FUNCTION.finditer(text):
        name, body = m.group(1), m.group(2) if m.group(2) is not None else m.group(3)
        info = {"arguments": [], "arity": (0, 0, False), "calls": [], "result": None}
        get = re.search(r'mrb_get_args\(mrb,\s*"([^"]*)"\s*((?:,[^;]*)?)\);', body, re.S)
        setter = re.search(r"\b(%s)\(" % "|".join(SETTER_LETTERS), body)
        handed = re.search(r"return\s+\w+\(mrb,\s*([A-Z]\w*)\);", body)
        if get:
            fmt, rest = get.group(1), split_args(get.group(2).lstrip(","))
            info["arity"] = format_arity(fmt)
            optional = False
            for letter in fmt:
                if letter == "|":
                    optional = True
                    continue
                if letter in "!+?*&:":
                    continue
                var = rest.pop(0).lstrip("&") if rest else "value"
                if letter == "d":
                    kind = rest.pop(0).lstrip("&").replace("_type", "") if rest else "object"
                else:
                    kind = FORMAT_TYPES.get(letter, "any")
                info["arguments"].append({"name": var, "type": kind, "optional": optional})
        elif setter:
            info["arity"] = format_arity(SETTER_LETTERS[setter.group(1)])
        elif handed and handed.group(1) in parameters:
            info["arguments"] = parameters[handed.group(1)]
            info["arity"] = (len(info["arguments"]), 0, False)
            info["calls"].append(handed.group(1))
        elif re.search(r"\bmrb_get_arg", body):
            info["arity"] = None
        for call in re.findall(r"\b([A-Z]\w*)\(", body):
            if call in engine and call not in info["calls"]:
                info["calls"].append(call)
        ret = re.findall(r"return\s+(\w+)\s*\(\s*(?:mrb\s*,\s*)?(\w+)?", body)
        if ret:
            helper, inner = ret[-1]
            if helper == "wrap_result" and inner in engine:
                t = engine[inner].rstrip("*")
                info["result"] = ENGINE_TYPES.get(t, t)
            elif helper == "mrb_nil_value":
                info["result"] = "nil"
            else:
                info["result"] = RESULT_HELPERS.get(helper)
        found[name] = info
    return found


def format_arity(fmt):
    """(required, optional, rest) of an mrb_get_args format; a block or keywords do not count."""
    required, _, optional = fmt.partition("|")
    count = lambda letters: sum(1 for letter in letters if letter not in "!+?*&:")
    return (count(required), count(optional), "*" in fmt)


def declared_arity(spec):
    """(required, optional, rest) of a row's MRB_ARGS_* expression, or None when unknown."""
    required = optional = 0
    rest = False
    for part in (p.strip() for p in spec.split("|")):
        m = re.fullmatch(r"MRB_ARGS_(\w+)\(\s*([\d\s,]*)\)", part)
        if not m:
            return None
        numbers = [int(n) for n in m.group(2).split(",") if n.strip()]
        kind = m.group(1)
        if kind == "REQ":
            required += numbers[0]
        elif kind == "OPT":
            optional += numbers[0]
        elif kind == "ARG":
            required, optional = required + numbers[0], optional + numbers[1]
        elif kind in ("REST", "ANY"):
            rest = True
        elif kind not in ("NONE", "BLOCK", "KEY"):
            return None
    return (required, optional, rest)


def arity_text(arity):
    required, optional, rest = arity
    text = f"{required} argument{'' if required == 1 else 's'}"
    return text + (f", {optional} optional" if optional else "") + (", then any number" if rest else "")


REGISTRATION_ROW = re.compile(r'mrb_define_method\(\s*mrb\s*,\s*(\w+)\s*,\s*"([^"]+)"\s*,\s*(\w+)\s*,\s*(.*?)\);'
                              r'[ \t]*(//[^\n]*)?', re.S)


def registration_rows(text):
    """(owner, script name, native function, arity expression, comment) for every mrb_define_method
    row, and the line numbers of the method definitions this reader does not understand."""
    rows, unread = [], []
    for call in re.finditer(r"\bmrb_define_\w*(?:method|function)\s*\(", text):
        m = REGISTRATION_ROW.match(text, call.start())
        if not m or not (m.group(1) == "k" or m.group(1).endswith("_class")):
            unread.append(text.count("\n", 0, call.start()) + 1)
            continue
        owner = "Kernel" if m.group(1) == "k" else m.group(1).replace("_class", "")
        rows.append((owner, m.group(2), m.group(3), " ".join(m.group(4).split()), m.group(5)))
    return rows, unread


def read_bindings(bindings, header):
    """(owner, name) -> what the reference says of each C method, and the failures: a registered
    method whose C function cannot be read, or whose declared arity differs from what it parses."""
    engine, parameters = engine_functions(header), engine_parameters(header)
    methods, failures = {}, []
    for path in source_files(bindings, ".cpp"):
        relative = os.path.relpath(path, bindings)
        source = f"bindings/{relative}"
        text = read(path)
        natives = native_functions(text, engine, parameters)
        rows, unread = registration_rows(text)
        failures += [f"{source}:{line}: cannot read this method definition (expected "
                     f"`mrb_define_method(mrb, k or Name_class, \"name\", function, MRB_ARGS_...);`)"
                     for line in unread]
        for row, (owner, name, native, spec, comment) in enumerate(rows):
            key = method_key(owner, name)
            info = natives.get(native)
            if info is None:
                failures.append(f"{source}: cannot read {native}, the C function of {key} (expected "
                                f"`static mrb_value {native}(mrb_state *mrb, mrb_value self)` and its body)")
                continue
            declared = declared_arity(spec)
            if not comment and declared != info["arity"]:
                parsed = arity_text(info["arity"]) if info["arity"] else "its arguments some other way"
                failures.append(f"{source}: {key} declares {spec} but {native} parses {parsed}"
                                " (or say why on the row, in a comment)")
            methods[(owner, name)] = dict(info, owner=owner, name=name, source=source,
                                          area=area_of(relative), group=group_of(relative),
                                          language="C++", order=(place_of(relative), row))
    return methods, failures


def ruby_methods(text):
    """(class, name, argument names) for each def, attr_reader and alias of a Ruby text."""
    found, owner = [], None
    for line in text.splitlines():
        cls = re.match(r"^class\s+(\w+)", line)
        if cls:
            owner = cls.group(1)
            continue
        if re.match(r"^end\b", line):
            owner = None
            continue
        if owner is None:
            continue
        d = re.match(r"^\s+def\s+([^\s(]+)\s*(?:\(([^)]*)\))?", line)
        if d:
            args = [a.strip() for a in (d.group(2) or "").split(",") if a.strip()]
            found.append((owner, d.group(1), args))
        a = re.match(r"^\s+attr_(reader|accessor)\s+(.*)", line)
        if a:
            for name in re.findall(r":(\w+)", a.group(2)):
                found.append((owner, name, []))
        al = re.match(r"^\s+alias(?:_method)?\s+:?(\S+?),?\s+:?(\S+)", line)
        if al:
            found.append((owner, al.group(1), ["other"] if not al.group(2)[0].isalpha() else []))
    return found


def constant_comments(roots):
    """Constant name -> the comment on its line, from every Ruby text under the roots."""
    notes = {}
    for path in [p for root in roots for p in source_files(root, ".rb")]:
        for line in read(path).splitlines():
            stripped = line.strip()
            m = re.match(r"^([A-Z][A-Z0-9_]+)\b[^#]*(?:#\s*(.*))?$", stripped)
            if m:
                notes.setdefault(m.group(1), (m.group(2) or "").strip())
    return notes


def inventory(path):
    methods, constants, classes = set(), {}, {}
    for line in read(path).splitlines():
        parts = line.split("\t")
        if parts[0] in ("method", "singleton"):
            owner = parts[1] + ("." if parts[0] == "singleton" else "")
            methods.add((owner, parts[2]))
        elif parts[0] == "constant":
            constants[parts[1]] = (parts[2], parts[3])
        elif parts[0] == "class":
            classes[parts[1]] = parts[2]
    return methods, constants, classes


def descriptions():
    """Key -> (description, result override, arguments override) from descriptions.tsv."""
    table = {}
    for number, line in enumerate(read(os.path.join(HERE, "descriptions.tsv")).splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) < 2:
            sys.exit(f"descriptions.tsv:{number}: expected NAME<TAB>DESCRIPTION")
        table[cells[0]] = (cells[1], cells[2] if len(cells) > 2 and cells[2] else None,
                           cells[3] if len(cells) > 3 and cells[3] else None)
    return table


# --------------------------------------------------------------------------------------
# The reference
# --------------------------------------------------------------------------------------

def area_of(relative):
    for area, prefixes in AREAS:
        if any(relative.startswith(p) for p in prefixes):
            return area
    return OTHER_AREA


def place_of(relative):
    """Sort key: the area's position, then the file's position among the area's prefixes."""
    for number, (_, prefixes) in enumerate(AREAS):
        for rank, prefix in enumerate(prefixes):
            if relative.startswith(prefix):
                return (number, rank, relative)
    return (len(AREAS), 0, relative)


def group_of(relative):
    stem = os.path.splitext(os.path.basename(relative))[0]
    return GROUP_TITLES.get(stem, stem.replace("_", " ").capitalize())


def method_key(owner, name):
    return name if owner == "Kernel" else f"{owner.rstrip('.')}{'.' if owner.endswith('.') else '#'}{name}"


def parse_override(text):
    args = []
    for part in text.split(","):
        name, _, kind = part.strip().partition(":")
        args.append({"name": name.strip(), "type": kind.strip() or "any", "optional": False})
    return args


def build(root, inventory_path, constant_texts):
    bindings = os.path.join(root, "bindings")
    methods, failures = read_bindings(bindings, os.path.join(root, "engine", "include", "engine.h"))
    live_methods, live_constants, live_classes = inventory(inventory_path)
    table = descriptions()
    notes = constant_comments([bindings, constant_texts])

    for path in source_files(bindings, ".rb"):
        relative = os.path.relpath(path, bindings)
        for row, (owner, name, args) in enumerate(ruby_methods(read(path))):
            methods.setdefault((owner, name), {
                "owner": owner, "name": name, "source": f"bindings/{relative}", "calls": [],
                "arguments": [{"name": a, "type": "any", "optional": False} for a in args],
                "result": None, "area": area_of(relative), "group": group_of(relative),
                "language": "Ruby", "order": (place_of(relative), 1000 + row)})

    # What a running program registers decides what exists; the tables say how.
    entries, problems = [], []
    for owner, name in sorted(live_methods):
        key = method_key(owner, name)
        entry = methods.get((owner, name))
        if entry is None:
            failures.append(f"{key} is registered, but no row of bindings/**/*.cpp and no def, attr_reader "
                            "or alias of bindings/**/*.rb that the generator reads defines it")
            continue
        described = table.get(key) or table.get(f"*#{name}" if owner != "Kernel" else "")
        if described:
            entry["description"] = described[0]
            if described[1]:
                entry["result"] = described[1]
            if described[2]:
                entry["arguments"] = parse_override(described[2])
        else:
            entry["description"] = ""
            problems.append(f"no description for {key}")
        if not entry["arguments"] and name.endswith("=") and not name[0] in "=!<>":
            entry["arguments"] = [{"name": "value", "type": entry["result"] or "any", "optional": False}]
        entry["result"] = entry["result"] or "see description"
        entries.append(entry)

    entries.sort(key=lambda e: (e["order"], e["name"]))
    # A reader answers what its setter stores.
    results = {(e["owner"], e["name"]): e["result"] for e in entries}
    for e in entries:
        if e["result"] == "see description" and results.get((e["owner"], e["name"] + "=")):
            e["result"] = results[(e["owner"], e["name"] + "=")]
    constants = []
    for name, (kind, value) in sorted(live_constants.items(), key=lambda c: constant_order(*c)):
        group, area = next(((g, a) for p, g, a in CONSTANT_GROUPS if name.startswith(p)),
                           ("Colours", "Value classes") if kind == "Colour" else ("Other", OTHER_AREA))
        note = notes.get(name, "")
        constants.append({"name": name, "type": kind, "value": value, "group": group,
                          "area": area, "note": note or table.get(name, ("",))[0]})
    for key in table:
        if not known_key(key, entries, live_constants, live_classes):
            problems.append(f"descriptions.tsv names {key}, which the binding layer does not register")
    return entries, constants, live_classes, table, problems, failures


def constant_order(name, kind_value):
    kind, value = kind_value
    group = next((i for i, (p, _, _) in enumerate(CONSTANT_GROUPS) if name.startswith(p)), 99)
    number = int(value, 0) if re.fullmatch(r"-?(0x)?[0-9a-fA-F]+", value) and kind == "Integer" else 0
    return (group, number, name)


def known_key(key, entries, constants, classes):
    if key.startswith("*#"):
        return any(e["name"] == key[2:] for e in entries if e["owner"] != "Kernel")
    if key in constants or key in classes or any(g == key for _, g, _ in CONSTANT_GROUPS):
        return True
    if key == "Colours":
        return any(kind == "Colour" for kind, _ in constants.values())
    return any(method_key(e["owner"], e["name"]) == key for e in entries)


def signature(entry):
    """Kernel methods plainly, instance methods as Class#name, class methods as Class.name."""
    args = ", ".join((f"[{a['name']}]" if a["optional"] else a["name"]) for a in entry["arguments"])
    owner, name = entry["owner"], entry["name"]
    if name == "initialize":
        return f"{owner}.new({args})"
    shown = method_key(owner, name)
    return f"{shown}({args})" if args else shown


def arguments_text(entry):
    return ", ".join(f"`{a['name']}` {a['type']}" + (" (optional)" if a["optional"] else "")
                     for a in entry["arguments"]) or "none"


def anchor(title):
    return re.sub(r"[^a-z0-9 -]", "", title.lower()).replace(" ", "-")


OPTION_ROW = re.compile(r'\{\s*OptionId::(\w+),\s*(nullptr|"[^"]*"),\s*(nullptr|"[^"]*"),\s*(nullptr|"[^"]*"),'
                        r'((?:\s*"(?:[^"\\]|\\.)*")+)\s*(?:,\s*Command::(\w+)\s*)?\}')


def command_line_options(root, failures):
    """zandor's options, read from the one table that also gives --help and the parser
    (host/run/command_line.cpp): names, value and meaning of each row, by command."""
    path = os.path.join(root, "host", "run", "command_line.cpp")
    text = read(path)
    table = text[text.find("OPTIONS[] = {"):]
    table = table[:table.find("\n};")]
    rows = []
    for match in OPTION_ROW.finditer(table):
        ident, short, long, value, meaning, command = match.groups()
        names = [n.strip('"') for n in (short, long) if n != "nullptr"]
        meaning = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', meaning)).replace("\\n", " ")
        rows.append({"id": ident, "names": names, "value": None if value == "nullptr" else value.strip('"'),
                     "meaning": meaning, "command": (command or "RUN").lower()})
    if len(rows) != table.count("OptionId::"):
        failures.append(f"host/run/command_line.cpp: {table.count('OptionId::') - len(rows)} row(s) of OPTIONS "
                        "that the generator cannot read")
    return rows


def options_markdown(options):
    out = ["## Command line", "",
           "`zandor [OPTIONS] SCRIPT|FOLDER [ARGS...]`, `zandor [OPTIONS] -e CODE [ARGS...]`, "
           "`zandor pack [--web] FOLDER -o NAME [--follow-links]` (read from zandor's option "
           "table, `host/run/command_line.cpp`, which also prints `zandor --help`).", ""]
    for command, title in (("run", "Options"), ("pack", "Options of pack")):
        rows = [o for o in options if o["command"] == command and o["id"] != "PACK"]
        out += [f"### {title}", "", "| Option | Meaning |", "|---|---|"]
        for o in rows:
            names = ", ".join(f"`{n}{' ' + o['value'] if o['value'] else ''}`" for n in o["names"])
            out.append(f"| {names} | {o['meaning'][:1].upper() + o['meaning'][1:]}. |")
        out.append("")
    return out


def markdown(entries, constants, classes, table, options=()):
    out = ["# Zandor API reference", "",
           "Generated from the binding layer's registration tables by "
           "`tools/api_reference/generate.py` at build time; do not edit by hand (the descriptions "
           "live in `tools/api_reference/descriptions.tsv`). The same data, machine-readable: "
           "[api.json](api.json).", "",
           "Every method below is a Kernel method, called plainly from anywhere in a script "
           "(`draw_circle(100, 100, 20, RED)`), except the methods of the value classes, called on "
           "their objects. Integer arguments keep their low 32 bits; Float arguments are stored "
           "as single precision. A wrong argument type raises `TypeError`, a wrong count "
           "`ArgumentError`, before anything happens. *Calls* names the game-library function "
           "behind the method; loaders never raise: a missing file gives an empty resource and a "
           "`WARNING` line in the log.", ""]
    areas = [a for a, _ in AREAS] + [OTHER_AREA]
    present = [a for a in areas if any(e["area"] == a for e in entries) or
               any(c["area"] == a for c in constants)]
    out += [f"- [{a}](#{anchor(a)})" for a in present] + (["- [Command line](#command-line)"] if options else []) + [""]
    for area in present:
        out += [f"## {area}", ""]
        if area == "Value classes":
            for cls in sorted(classes, key=lambda c: (CLASS_ORDER.index(c) if c in CLASS_ORDER else 99, c)):
                own = [e for e in entries if e["owner"].rstrip(".") == cls]
                out += [f"### {cls}", "", table.get(cls, ("",))[0], ""]
                out += method_table(own)
        else:
            members = [e for e in entries if e["area"] == area]
            groups = []
            for e in members:
                if e["group"] not in groups:
                    groups.append(e["group"])
            for group in groups:
                out += ([] if group == area else [f"### {group}", ""]) + method_table([e for e in members if e["group"] == group])
        groups = []
        for c in constants:
            if c["area"] == area and c["group"] not in groups:
                groups.append(c["group"])
        for group in groups:
            members = [c for c in constants if c["group"] == group]
            intro = table.get(group, ("",))[0]
            out += [f"### {group} (constants)", ""] + ([intro, ""] if intro else [])
            out += ["| Constant | Value | Note |", "|---|---|---|"]
            out += [f"| `{c['name']}` | `{c['value']}` | {c['note']} |" for c in members] + [""]
    if options:
        out += options_markdown(options)
    return "\n".join(out).rstrip() + "\n"


def method_table(entries):
    rows = ["| Method | Arguments | Result | Calls | Description |", "|---|---|---|---|---|"]
    for e in entries:
        calls = ", ".join(f"`{c}`" for c in e["calls"]) or ("Ruby" if e["language"] == "Ruby" else "—")
        rows.append(f"| `{signature(e)}` | {arguments_text(e)} | {e['result']} | {calls} | "
                    f"{e['description'].replace('|', '&#124;')} |")
    return rows + [""]


def write_if_changed(path, text):
    if os.path.exists(path) and read(path) == text:
        return
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(temporary, path)


def report_failures(failures):
    """Prints each failure; answers the exit status."""
    for failure in failures:
        print(f"api reference: error: {failure}", file=sys.stderr)
    return 1 if failures else 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--check":
        return report_failures(read_bindings(sys.argv[2], sys.argv[3])[1])
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    root, inventory_path, out_dir, constant_texts = sys.argv[1:]
    entries, constants, classes, table, problems, failures = build(root, inventory_path, constant_texts)
    options = command_line_options(root, failures)
    for problem in problems:
        print(f"api reference: {problem}", file=sys.stderr)
    if failures:
        return report_failures(failures)
    os.makedirs(out_dir, exist_ok=True)
    document = {
        "generator": "tools/api_reference/generate.py",
        "areas": [a for a, _ in AREAS] + [OTHER_AREA],
        "classes": {name: {"superclass": sup, "description": table.get(name, ("",))[0]}
                    for name, sup in sorted(classes.items())},
        "methods": [{k: e[k] for k in ("owner", "name", "area", "group", "arguments", "result", "calls",
                                        "description", "language", "source")}
                    for e in entries],
        "constants": constants,
        "options": options,
    }
    write_if_changed(os.path.join(out_dir, "api.json"), json.dumps(document, indent=1) + "\n")
    write_if_changed(os.path.join(out_dir, "api.md"), markdown(entries, constants, classes, table, options))
    return 0


if __name__ == "__main__":
    sys.exit(main())
