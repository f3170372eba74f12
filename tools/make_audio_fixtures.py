#!/usr/bin/env python3
"""Writes the small audio files the audio tests read, into tests/fixtures/audio/.

    python3 tools/make_audio_fixtures.py

Tones come from sox (WAV, Ogg Vorbis, FLAC) and from libsndfile through ctypes (MP3, which
Debian's sox cannot write). The two tracker modules are written byte by byte: one MOD and one
XM, each a single pattern of 16 rows at speed 3 (about 0.96 s) holding one looped square-wave
note, so the tests know their length.
"""
import ctypes
import ctypes.util
import math
import os
import struct
import subprocess

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'fixtures', 'audio')


def sox(*args):
    subprocess.run(['sox', '-R', '-V1', *args], check=True)


def tones():
    # A 440 Hz sine at half scale: 0.25 s stereo at 48 kHz (the test device's rate, so no
    # conversion), 0.5 s mono at 22.05 kHz (converted at load), and longer music files.
    sox('-n', '-r', '48000', '-c', '2', '-b', '16', f'{OUT}/tone.wav', 'synth', '0.25', 'sine', '440', 'vol', '0.5')
    sox('-n', '-r', '22050', '-c', '1', '-b', '16', f'{OUT}/tone_mono_22k.wav', 'synth', '0.5', 'sine', '440', 'vol', '0.5')
    sox('-n', '-r', '44100', '-c', '1', f'{OUT}/tone.ogg', 'synth', '0.5', 'sine', '440', 'vol', '0.5')
    sox('-n', '-r', '44100', '-c', '2', '-b', '16', f'{OUT}/music.wav', 'synth', '0.6', 'sine', '330', 'vol', '0.5')
    sox('-n', '-r', '44100', '-c', '2', f'{OUT}/music.ogg', 'synth', '0.6', 'sine', '330', 'vol', '0.5')
    sox('-n', '-r', '44100', '-c', '1', f'{OUT}/tone.flac', 'synth', '0.5', 'sine', '440', 'vol', '0.5')


def mp3(path, seconds, rate, channels):
    lib = ctypes.CDLL(ctypes.util.find_library('sndfile') or 'libsndfile.so.1')

    class SfInfo(ctypes.Structure):
        _fields_ = [('frames', ctypes.c_int64), ('samplerate', ctypes.c_int), ('channels', ctypes.c_int),
                    ('format', ctypes.c_int), ('sections', ctypes.c_int), ('seekable', ctypes.c_int)]

    SF_FORMAT_MPEG, SF_FORMAT_MPEG_LAYER_III, SFM_WRITE = 0x230000, 0x0082, 0x20
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_writef_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    info = SfInfo(0, rate, channels, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0, 0)
    handle = lib.sf_open(path.encode(), SFM_WRITE, ctypes.byref(info))
    if not handle:
        raise SystemExit('libsndfile cannot write MP3 here')
    frames = int(seconds * rate)
    samples = (ctypes.c_float * (frames * channels))()
    for i in range(frames):
        value = 0.5 * math.sin(2 * math.pi * 440 * i / rate)
        for c in range(channels):
            samples[i * channels + c] = value
    lib.sf_writef_float(handle, samples, frames)
    lib.sf_close(handle)


def square_wave(length, amplitude=48):
    return bytes((amplitude if i < length // 2 else -amplitude) & 0xFF for i in range(length))


def mod_file():
    """ProTracker "M.K.": 31 sample slots, one pattern of 64 rows (4 channels).
    Row 0 sets speed 3 and plays C-3 with sample 1; row 15 breaks out of the only order,
    so the song is 16 rows long."""
    sample = square_wave(64)
    title = b'zandor test mod'.ljust(20, b'\0')
    slots = b''
    for i in range(31):
        if i == 0:
            # name, length in words, finetune, volume, loop start, loop length (words)
            slots += b'square'.ljust(22, b'\0') + struct.pack('>HBBHH', len(sample) // 2, 0, 64, 0, len(sample) // 2)
        else:
            slots += b''.ljust(22, b'\0') + struct.pack('>HBBHH', 0, 0, 0, 0, 1)
    orders = bytes([1, 127]) + bytes([0] + [0] * 127)

    def cell(sample_no=0, period=0, effect=0, param=0):
        return bytes([(sample_no & 0xF0) | (period >> 8), period & 0xFF,
                      ((sample_no & 0x0F) << 4) | effect, param])

    pattern = b''
    for row in range(64):
        for channel in range(4):
            if row == 0 and channel == 0:
                pattern += cell(1, 428, 0xF, 3)           # C-3, sample 1, speed 3
            elif row == 15 and channel == 0:
                pattern += cell(effect=0xD, param=0)      # pattern break: the song ends here
            else:
                pattern += cell()
    return title + slots + orders + b'M.K.' + pattern + sample


def xm_file():
    """FastTracker 2 module, version 1.04: 2 channels, one 16-row pattern at speed 3,
    one instrument with one looped 8-bit square-wave sample; row 0 plays C-4."""
    header = b'Extended Module: ' + b'zandor test xm'.ljust(20, b'\0') + b'\x1a' + b'make_audio_fixtures'.ljust(20, b'\0')
    header += struct.pack('<H', 0x0104)
    order_table = bytes([0] + [0] * 255)
    # header size, song length, restart, channels, patterns, instruments, flags (linear), speed, bpm
    header += struct.pack('<IHHHHHHHH', 276, 1, 0, 2, 1, 1, 1, 3, 125) + order_table

    rows = 16
    data = b''
    for row in range(rows):
        for channel in range(2):
            if row == 0 and channel == 0:
                data += bytes([0x80 | 0x01 | 0x02, 49, 1])   # note C-4, instrument 1
            else:
                data += b'\x80'
    pattern = struct.pack('<IBHH', 9, 0, rows, len(data)) + data

    raw = square_wave(64)
    deltas, previous = bytearray(), 0
    for byte in raw:
        value = byte - 256 if byte > 127 else byte
        deltas.append((value - previous) & 0xFF)
        previous = value
    sample_header = struct.pack('<IIIBbBBbB', len(raw), 0, len(raw), 64, 0, 1, 128, 0, 0) + b'square'.ljust(22, b'\0')
    instrument = b'square'.ljust(22, b'\0') + bytes([0]) + struct.pack('<H', 1)
    instrument += struct.pack('<I', 40) + bytes(96) + bytes(48) + bytes(48)
    instrument += bytes(14) + struct.pack('<H', 0) + bytes(22)
    instrument = struct.pack('<I', 4 + len(instrument)) + instrument
    return header + pattern + instrument + sample_header + bytes(deltas)


def main():
    os.makedirs(OUT, exist_ok=True)
    tones()
    mp3(f'{OUT}/tone.mp3', 0.5, 44100, 1)
    with open(f'{OUT}/song.mod', 'wb') as f:
        f.write(mod_file())
    with open(f'{OUT}/song.xm', 'wb') as f:
        f.write(xm_file())
    # Content that does not match its extension, and bytes that are no sound at all.
    with open(f'{OUT}/mod_content.xm', 'wb') as f:
        f.write(mod_file())
    with open(f'{OUT}/tone.ogg', 'rb') as src, open(f'{OUT}/ogg_content.wav', 'wb') as dst:
        dst.write(src.read())
    with open(f'{OUT}/garbage.wav', 'wb') as f:
        f.write(b'RIFF\x10\x00\x00\x00WAVEthis is not audio data at all, only text')
    with open(f'{OUT}/garbage.xm', 'wb') as f:
        f.write(b'Extended Module: but nothing after the signature makes sense')
    open(f'{OUT}/empty.wav', 'wb').close()
    with open(f'{OUT}/tone.wav', 'rb') as src, open(f'{OUT}/wave_without_extension', 'wb') as dst:
        dst.write(src.read())


if __name__ == '__main__':
    main()
