// The observation points' slow halves: note each live value while recording, answer the
// recorded one while replaying. A replay that runs out of a kind of value in a frame (the
// program read it more often than when recorded) answers the last clock value or the live one
// and says so once.

#include "replay/observation.h"
#include "replay/replay_state.h"
#include "platform/events.h"
#include "platform/input_platform.h"

#include "engine.h"
#include "engine_host.h"

#include <cstring>

ObservationMode observationMode = ObservationMode::LIVE;
RecorderState recorder;
ReplayerState replayer;

const FrameRecord *ReplayFrame(void)
{
    const auto &frames = replayer.recording.frames;
    return replayer.at.frame < frames.size() ? &frames[replayer.at.frame] : nullptr;
}

void ReplayDiverged(const char *kind)
{
    if (replayer.warnedDivergence || replayer.over) return;
    replayer.warnedDivergence = true;
    TraceLog(LOG_WARNING, "REPLAY: frame %d: the program read %s more often than when it was recorded; "
             "from here the replay may differ", (int)replayer.at.frame + 1, kind);
}

// The next recorded value of a kind in the frame in use, or nullptr (then a divergence).
template <typename T>
static const T *NextRecorded(const std::vector<T> FrameRecord::*list, size_t ReplayCursor::*cursor, const char *kind)
{
    const FrameRecord *frame = ReplayFrame();
    if (frame && replayer.at.*cursor < (frame->*list).size()) return &(frame->*list)[(replayer.at.*cursor)++];
    ReplayDiverged(kind);
    return nullptr;
}

//----------------------------------------------------------------------------------
// Clocks
//----------------------------------------------------------------------------------

static double ReplayedClock(const std::vector<double> FrameRecord::*list, size_t ReplayCursor::*cursor,
                            const char *kind, double live)
{
    if (const double *recorded = NextRecorded(list, cursor, kind)) {
        replayer.lastTime = *recorded;
        replayer.answeredTime = true;
    }
    return replayer.answeredTime ? replayer.lastTime : live;
}

// One clock's read (the engine's stamps or the program's get_time, each its own list): noted,
// answered from the recording, or carried on from the recorded time.
static double ObserveClockRead(double live, std::vector<double> FrameRecord::*list,
                               size_t ReplayCursor::*cursor, const char *kind)
{
    switch (observationMode) {
        case ObservationMode::RECORDING: (recorder.frame.*list).push_back(live); return live;
        case ObservationMode::REPLAYING: return ReplayedClock(list, cursor, kind, live);
        case ObservationMode::CONTINUING: return live + replayer.liveOffset;
        case ObservationMode::LIVE: break;
    }
    return live;
}

double ObserveClock(double live)
{
    return ObserveClockRead(live, &FrameRecord::clock, &ReplayCursor::clock, "the clock");
}

double ObserveTime(double live)
{
    return ObserveClockRead(live, &FrameRecord::time, &ReplayCursor::time, "get_time");
}

// Replaying, the wait lasts what the recorded frame had left when its clock was last read
double ObserveDeadline(double deadline)
{
    if (deadline <= 0.0) return deadline;
    switch (observationMode) {
        case ObservationMode::REPLAYING: return PlatformGetTime() + (deadline - replayer.lastTime);
        case ObservationMode::CONTINUING: return deadline - replayer.liveOffset;
        default: return deadline;
    }
}

//----------------------------------------------------------------------------------
// Events
//----------------------------------------------------------------------------------

static RecordedEvent Copied(const PlatformEvent &event)
{
    RecordedEvent recorded;
    recorded.event = event;
    if (event.text) recorded.text = event.text;
    recorded.event.text = nullptr;
    return recorded;
}

// The recorded events, as the poll delivered them. The real window takes a recorded size too,
// so that the frames are drawn at the size they were recorded at.
static void Deliver(const std::vector<RecordedEvent> &events)
{
    for (const RecordedEvent &recorded : events) {
        PlatformEvent event = recorded.event;
        if (event.type == PLATFORM_EVENT_TEXT || event.type == PLATFORM_EVENT_DROP_FILE) event.text = recorded.text.c_str();
        if (event.type == PLATFORM_EVENT_WINDOW_SIZE) PlatformSetSize(event.width, event.height);
        PlatformDeliverEvent(event);
    }
}

// Real input is held back from a replay; closing the window still ends it
bool ObserveEvent(const PlatformEvent &event)
{
    switch (observationMode) {
        case ObservationMode::RECORDING:
            (recorder.wait ? *recorder.wait : recorder.frame.events).push_back(Copied(event));
            return true;
        case ObservationMode::REPLAYING: return event.type == PLATFORM_EVENT_CLOSE_REQUEST;
        default: return true;
    }
}

// The recorded frames are all played: the program is asked to end as the close button does,
// or goes on with live input, its clocks going on from the recorded time.
static void ReplayOver(void)
{
    replayer.over = true;
    int frames = (int)replayer.at.frame;
    if (replayer.thenLive) {
        replayer.liveOffset = replayer.lastTime - PlatformGetTime();
        observationMode = ObservationMode::CONTINUING;
        TraceLog(LOG_INFO, "REPLAY: the recording's %d frames are played; live input from here", frames);
    } else {
        TraceLog(LOG_INFO, "REPLAY: the recording's %d frames are played; the program is asked to end", frames);
        SetScriptEndRequested(true);
    }
}

void ObservePollEnded(void)
{
    if (observationMode == ObservationMode::RECORDING) {
        RecorderWriteFrame(recorder.frame);
        recorder.frame = FrameRecord{};
        return;
    }
    if (observationMode != ObservationMode::REPLAYING || replayer.over) return;
    const FrameRecord *frame = ReplayFrame();
    if (frame && frame->polled) Deliver(frame->events);
    replayer.at = ReplayCursor{ replayer.at.frame + 1 };
    frame = ReplayFrame();
    if (frame == nullptr || !frame->polled) ReplayOver();
}

void ObserveWaitEvents(void)
{
    switch (observationMode) {
        case ObservationMode::RECORDING: {
            std::vector<RecordedEvent> events;
            recorder.wait = &events;
            PlatformWaitEvents();
            recorder.wait = nullptr;
            recorder.frame.waits.push_back(std::move(events));
            return;
        }
        case ObservationMode::REPLAYING:
            if (const auto *events = NextRecorded(&FrameRecord::waits, &ReplayCursor::waits, "events while minimised")) {
                Deliver(*events);
            } else {
                // Nothing recorded would ever end the wait: the window comes back
                PlatformEvent restored;
                restored.type = PLATFORM_EVENT_WINDOW_RESTORED;
                PlatformDeliverEvent(restored);
            }
            return;
        default:
            PlatformWaitEvents();
    }
}

//----------------------------------------------------------------------------------
// Audio progress, the clipboard, seeds
//----------------------------------------------------------------------------------

double ObserveAudio(double live)
{
    if (observationMode == ObservationMode::RECORDING) recorder.frame.audio.push_back(live);
    if (observationMode != ObservationMode::REPLAYING) return live;
    const double *recorded = NextRecorded(&FrameRecord::audio, &ReplayCursor::audio, "the audio device's progress");
    return recorded ? *recorded : live;
}

bool ObserveClipboard(std::string &text, bool present)
{
    if (observationMode == ObservationMode::RECORDING) recorder.frame.clipboard.push_back({ present, present ? text : "" });
    if (observationMode != ObservationMode::REPLAYING) return present;
    const RecordedClipboard *recorded = NextRecorded(&FrameRecord::clipboard, &ReplayCursor::clipboard, "the clipboard");
    if (!recorded) return present;
    text = recorded->text;
    return recorded->present;
}

uint64_t ObserveSeed(uint64_t live)
{
    if (observationMode == ObservationMode::RECORDING) recorder.frame.seeds.push_back(live);
    if (observationMode != ObservationMode::REPLAYING) return live;
    const uint64_t *recorded = NextRecorded(&FrameRecord::seeds, &ReplayCursor::seeds, "a random seed");
    return recorded ? *recorded : live;
}

//----------------------------------------------------------------------------------
// Gamepads: a slot is noted when its reading changed since the last note
//----------------------------------------------------------------------------------

static RecordedGamepad Noted(int slot, const PlatformGamepadReading &reading, bool present)
{
    RecordedGamepad pad;
    pad.slot = slot;
    pad.present = present;
    if (!present) return pad;
    pad.name = reading.name ? reading.name : "";
    memcpy(pad.buttons, reading.buttons, sizeof pad.buttons);
    pad.lastButton = reading.lastButton;
    memcpy(pad.axes, reading.axes, sizeof pad.axes);
    return pad;
}

static bool SameReading(const RecordedGamepad &a, const RecordedGamepad &b)
{
    if (a.present != b.present) return false;
    if (!a.present) return true;
    return a.name == b.name && a.lastButton == b.lastButton && memcmp(a.buttons, b.buttons, sizeof a.buttons) == 0
        && memcmp(a.axes, b.axes, sizeof a.axes) == 0;
}

bool ObserveGamepad(int slot, PlatformGamepadReading *reading, bool present)
{
    if (slot < 0 || slot >= PLATFORM_MAX_GAMEPADS) return present;
    if (observationMode == ObservationMode::RECORDING) {
        RecordedGamepad now = Noted(slot, *reading, present);
        if (!SameReading(now, recorder.pads[slot])) {
            recorder.pads[slot] = now;
            recorder.frame.gamepads.push_back(now);
        }
        return present;
    }
    if (observationMode != ObservationMode::REPLAYING) return present;

    RecordedGamepad &pad = replayer.pads[slot];
    if (const FrameRecord *frame = ReplayFrame()) {
        for (const RecordedGamepad &change : frame->gamepads) if (change.slot == slot) pad = change;
    }
    pad.slot = slot;
    if (!pad.present) return false;
    reading->name = pad.name.c_str();
    memcpy(reading->buttons, pad.buttons, sizeof pad.buttons);
    reading->lastButton = pad.lastButton;
    memcpy(reading->axes, pad.axes, sizeof pad.axes);
    return true;
}
