#!/usr/bin/env python3
"""Writes the damaged bytecode files the bytecode check tests read (tests/fixtures/bytecode),
each a compiled copy of tests/fixtures/bytecode/sample.rb with a few bytes changed, as a damaged
download or disk would change them. Needs the build's mrbc (mruby 3.1) first on PATH:
    PATH=$(scripts/build-mruby.sh | tail -1)/host/bin:$PATH python3 tools/make_bytecode_fixtures.py

Loaded and run unchecked, most of them crash the interpreter (segmentation fault); in the others
it reads or writes outside its buffers without noticing (register_out_of_range.mrb,
symbol_out_of_range.mrb), ignores the damage (record_size_wrong.mrb) or refuses the file with a
message that names a wrong place (truncated.mrb).
"""
import os
import struct
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HERE = os.path.join(ROOT, "tests", "fixtures", "bytecode")

HEADER = 20             # RITE0300, size, compiler
IREP_HEADER = 12        # IREP, size, instruction set version
RECORD_HEADER = 16      # record size, nlocals, nregs, rlen, clen, ilen


def compile_sample(*flags):
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "sample.mrb")
        # Compiled from inside the folder so that debug information names only "sample.rb".
        subprocess.run(["mrbc", *flags, "-o", out, "sample.rb"], cwd=HERE, check=True)
        with open(out, "rb") as f:
            return bytearray(f.read())


def records(image):
    """Start offsets of the irep records, in file order (parent first)."""
    starts, at = [], HEADER + IREP_HEADER

    def walk():
        nonlocal at
        start = at
        size, _, _, rlen = struct.unpack(">IHHH", image[at:at + 10])
        starts.append(start)
        at += size
        for _ in range(rlen):
            walk()
    walk()
    return starts


def code(image, record):
    return record + RECORD_HEADER


def patched(image, changes):
    copy = bytearray(image)
    for offset, value in changes:
        copy[offset] = value
    return copy


def main():
    plain = compile_sample()
    top, method = records(plain)[0], records(plain)[1]
    iseq = code(plain, top)
    # Offsets inside the top-level code (see `mrbc -v`): 0 TCLASS R2, 2 METHOD R3 I(0), 5 DEF R2,
    # 8 LOADI_0 R1, 19 SSEND R2 :scaled, 30 MOVE R2 R1. In the method: 4 JMP 010, taken for a call
    # without the optional argument, and 10 LOADL R2 L(0), where pool entry 0 is the float 1.5.
    fixtures = {
        # DEF then defines the method on nil instead of the class TCLASS made.
        "def_target_not_class.mrb": [(iseq + 1, 4)],
        "child_irep_out_of_range.mrb": [(iseq + 4, 7)],
        "register_out_of_range.mrb": [(iseq + 31, 200)],
        "symbol_out_of_range.mrb": [(iseq + 21, 0x30)],
        "jump_outside_code.mrb": [(code(plain, method) + 5, 0x40)],
        "unknown_opcode.mrb": [(iseq + 8, 0xF0)],
        # LOADL becomes STRING: the float's bits are read as a string pointer.
        "pool_entry_not_string.mrb": [(code(plain, method) + 10, 0x51)],
        "record_size_wrong.mrb": [(top + 3, plain[top + 3] + 0x40)],
    }
    for name, changes in fixtures.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(patched(plain, changes))
    with open(os.path.join(HERE, "truncated.mrb"), "wb") as f:
        f.write(plain[:len(plain) // 2])

    # With debug information: the first file of the first record starts past instruction 0, so
    # the interpreter's search for an instruction's line falls before its table.
    debug = compile_sample("-g")
    at = debug.find(b"DBG\0")
    names = struct.unpack(">H", debug[at + 8:at + 10])[0]
    first = at + 10
    for _ in range(names):
        first += 2 + struct.unpack(">H", debug[first:first + 2])[0]
    start_pos = first + 4 + 2                      # record size, file count
    with open(os.path.join(HERE, "debug_lines_misplaced.mrb"), "wb") as f:
        f.write(patched(debug, [(start_pos, 0xE6)]))
    with open(os.path.join(HERE, "sample_debug.mrb"), "wb") as f:
        f.write(debug)


if __name__ == "__main__":
    main()
