// Everything a program observes from outside passes one of these points: the platform's events
// (platform/events.cpp), the clocks (core/frame.cpp, the gesture detector), the audio device's
// progress (audio/), the clipboard, the gamepads and the seeds. While a recording is made each
// value is noted in the frame's record; while one is replayed the recorded value is answered
// instead of the live one. Live, each point costs one test of `observationMode`.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <string>

struct PlatformEvent;
struct PlatformGamepadReading;

enum class ObservationMode : unsigned char {
    LIVE,           // nothing noted, nothing replaced
    RECORDING,      // live values, each noted
    REPLAYING,      // recorded values; real input is ignored
    CONTINUING,     // live after a replay: the clocks go on from the recorded time
};

extern ObservationMode observationMode;

inline bool Observing(void) { return observationMode != ObservationMode::LIVE; }

// The slow halves (replay/observations.cpp): called only while Observing().
double ObserveClock(double live);
double ObserveTime(double live);
double ObserveDeadline(double deadline);
bool ObserveEvent(const PlatformEvent &event);
void ObservePollEnded(void);
void ObserveWaitEvents(void);
double ObserveAudio(double live);
bool ObserveClipboard(std::string &text, bool present);
uint64_t ObserveSeed(uint64_t live);
bool ObserveGamepad(int slot, PlatformGamepadReading *reading, bool present);

// The engine's own clock reads (the frame's stamps, the gesture detector's steps).
inline double ObservedClock(void)
{
    return Observing() ? ObserveClock(PlatformGetTime()) : PlatformGetTime();
}

// The program's reads of the clock (GetTime).
inline double ObservedTime(void)
{
    return Observing() ? ObserveTime(PlatformGetTime()) : PlatformGetTime();
}

// A deadline on the observed clock as one on the platform's, for the frame's wait: a replay
// keeps the recorded pace.
inline double ObservedDeadlineOnPlatform(double deadline)
{
    return Observing() ? ObserveDeadline(deadline) : deadline;
}

// An event from the platform's pump: answers whether it goes on to the engine (real input is
// held back while a replay runs, except a close request).
inline bool ObservedEvent(const PlatformEvent &event)
{
    return !Observing() || ObserveEvent(event);
}

// The end of a frame's event poll: the replay delivers the recorded events, the recording
// writes the frame's record.
inline void ObservedPollEnded(void)
{
    if (Observing()) ObservePollEnded();
}

// Waits for events (a minimised window): the platform's wait, or while replaying the events
// recorded for that wait.
inline void ObservedWaitEvents(void)
{
    if (Observing()) ObserveWaitEvents();
    else PlatformWaitEvents();
}

// A value the audio device's progress decides (a sound or stream playing, the time played).
inline double ObservedAudio(double live)
{
    return Observing() ? ObserveAudio(live) : live;
}

// The clipboard's text: `present` false for none. Answers whether there is text.
inline bool ObservedClipboard(std::string &text, bool present)
{
    return Observing() ? ObserveClipboard(text, present) : present;
}

// A seed taken from the system (time, entropy).
inline uint64_t ObservedSeed(uint64_t live)
{
    return Observing() ? ObserveSeed(live) : live;
}

// A gamepad slot's reading at a poll: `present` is the live answer, `reading` the live state;
// both are replaced while replaying. Answers whether the slot holds a gamepad.
inline bool ObservedGamepad(int slot, PlatformGamepadReading *reading, bool present)
{
    return Observing() ? ObserveGamepad(slot, reading, present) : present;
}
