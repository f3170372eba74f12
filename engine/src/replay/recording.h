// A recording in memory: its header and one record per frame, each holding what the program
// observed in that frame, kind by kind, in the order it was observed. recording_file.cpp writes
// and reads them as JSON lines (docs/recording.md).
#pragma once

#include "platform/events.h"
#include "platform/input_platform.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int RECORDING_VERSION = 1;

struct RecordingHeader {
    int version = RECORDING_VERSION;
    std::string zandorVersion;      // the runner that made it
    std::string program;            // the main script's name, for messages
    std::string programHash;        // a hash of its source
    uint64_t seed = 0;              // the interpreter's random seed
};

// A platform event with its own copy of the text.
struct RecordedEvent {
    PlatformEvent event;
    std::string text;
};

// A gamepad slot that changed at a poll.
struct RecordedGamepad {
    int slot = 0;
    bool present = false;
    std::string name;
    unsigned char buttons[PLATFORM_GAMEPAD_BUTTONS] = {};
    int lastButton = -1;
    float axes[PLATFORM_GAMEPAD_AXES] = {};
};

// A clipboard read: no text, or the text.
struct RecordedClipboard {
    bool present = false;
    std::string text;
};

struct FrameRecord {
    std::vector<double> clock;                  // the engine's clock reads
    std::vector<double> time;                   // the program's (GetTime)
    std::vector<double> audio;                  // audio progress: playing flags, times played
    std::vector<RecordedClipboard> clipboard;
    std::vector<uint64_t> seeds;
    std::vector<int64_t> wall;                  // the wall clock, microseconds since 1970
    std::vector<RecordedGamepad> gamepads;      // slots that changed, at the poll
    std::vector<std::vector<RecordedEvent>> waits;  // events of each wait (a minimised window)
    std::vector<RecordedEvent> events;          // the frame's poll, in its order
    bool polled = true;                         // false for the last record: what followed the
                                                // last poll, up to the end of the program
};

struct Recording {
    RecordingHeader header;
    std::vector<FrameRecord> frames;
};

// Writing, one line at a time (each line carries its own check value).
std::string FormatHeaderLine(const RecordingHeader &header);
std::string FormatFrameLine(int number, const FrameRecord &frame);     // numbered from 1
std::string FormatEndLine(int frames);

// Reads a whole recording. A file that is not a recording, damaged (a line that does not parse
// or fails its check, a frame out of order) or cut short (no end line) is refused: answers
// false with `error` naming the line's frame and what is wrong.
bool ReadRecording(const char *path, Recording &recording, std::string &error);
