// The state of a recording being made or replayed, shared by the observation points
// (observations.cpp) and the host's controls (recording_control.cpp).
#pragma once

#include "replay/recording.h"

#include <cstdio>
#include <mutex>
#include <string>

struct RecorderState {
    FILE *file = nullptr;
    std::string path;
    FrameRecord frame;                          // the frame being observed
    int written = 0;                            // frame lines written
    std::vector<RecordedEvent> *wait = nullptr; // the wait collecting events, if one is on
    RecordedGamepad pads[PLATFORM_MAX_GAMEPADS];    // as last written, to note only changes
    std::mutex lock;                            // a signal's thread may finish the file
    bool finished = false;
};

// Where the replay stands: the frame record in use and, per kind, the next value.
struct ReplayCursor {
    size_t frame = 0;
    size_t clock = 0, time = 0, audio = 0, clipboard = 0, seeds = 0, wall = 0, waits = 0;
};

struct ReplayerState {
    Recording recording;
    ReplayCursor at;
    bool thenLive = false;
    bool over = false;                          // the recorded frames are all played
    double lastTime = 0.0;                      // the last clock value answered
    bool answeredTime = false;
    double liveOffset = 0.0;                    // continuing: observed = platform + offset
    RecordedGamepad pads[PLATFORM_MAX_GAMEPADS];
    bool warnedDivergence = false;
};

extern RecorderState recorder;
extern ReplayerState replayer;

// Write the recording's lines under the recorder's lock, each frame numbered after the last one
// written, and the end line with their count; a failed write stops the recording with a warning.
void RecorderWriteHeader(const RecordingHeader &header);
void RecorderWriteFrame(const FrameRecord &frame);
void RecorderWriteEnd(void);

// The recording's record in use, or nullptr past its end.
const FrameRecord *ReplayFrame(void);

// Says once that the program read a kind of value more often than when it was recorded.
void ReplayDiverged(const char *kind);
