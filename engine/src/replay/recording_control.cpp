// The host's controls of engine_host.h for recording and replaying: starting either, finishing
// the recording's file, and the values the host's interpreter observes (its seeds, the wall
// clock), noted and answered like the engine's own.

#include "replay/observation.h"
#include "replay/replay_state.h"

#include "engine.h"
#include "engine_host.h"

#include <cerrno>
#include <cstring>

// Starts a recording or a replay for the host, writes the recording's lines under the recorder's
// lock, and answers the values the host's interpreter observes according to the observation mode.
// StartRecording opens the file and writes the header, each frame then goes through
// RecorderWriteFrame, and FinishRecording writes a last record and the end line before closing the
// file. StartReplay reads a whole recording and resets the replayer's cursor before switching to
// replaying. A refused start answers the text of `refusal`, which stays valid until the next
// refused start overwrites it; success answers nullptr.
static std::string refusal;     // the last start's reason for refusing

// Called with the recorder's lock held
static bool WriteLine(const std::string &line)
{
    // After a failed write or a finish, every later line is dropped, so nothing follows a damaged
    // line in the file.
    if (recorder.finished || recorder.file == nullptr) return false;
    // Each line is flushed at once, so the lines written so far reach the file before the next
    // frame is noted.
    if (fwrite(line.data(), 1, line.size(), recorder.file) != line.size() || fflush(recorder.file) != 0) {
        TraceLog(LOG_WARNING, "RECORD: cannot write %s (%s): the recording stops after frame %d",
                 recorder.path.c_str(), strerror(errno), recorder.written);
        fclose(recorder.file);
        recorder.file = nullptr;
        recorder.finished = true;
        // Going back to LIVE stops the observers from noting values into a recording that can no
        // longer be written.
        observationMode = ObservationMode::LIVE;
        return false;
    }
    return true;
}

void RecorderWriteHeader(const RecordingHeader &header)
{
    std::lock_guard<std::mutex> hold(recorder.lock);
    WriteLine(FormatHeaderLine(header));
}

void RecorderWriteFrame(const FrameRecord &frame)
{
    std::lock_guard<std::mutex> hold(recorder.lock);
    // Frames are numbered from 1 by the count of lines already written, and the count grows only
    // on a successful write, so the end line's count matches the frames in the file.
    if (WriteLine(FormatFrameLine(recorder.written + 1, frame))) recorder.written++;
}

void RecorderWriteEnd(void)
{
    std::lock_guard<std::mutex> hold(recorder.lock);
    WriteLine(FormatEndLine(recorder.written));
}

const char *StartRecording(const char *path, const char *zandorVersion, const char *program,
                           const char *programHash, unsigned long long seed)
{
    FILE *file = fopen(path, "wb");
    if (file == nullptr) {
        refusal = std::string(path) + ": cannot be written: " + strerror(errno);
        return refusal.c_str();
    }
    recorder.file = file;
    recorder.path = path;
    recorder.written = 0;
    recorder.finished = false;
    // The mode is set before the header is written, so a failed header write puts it back to LIVE
    // through WriteLine.
    observationMode = ObservationMode::RECORDING;

    RecordingHeader header;
    header.zandorVersion = zandorVersion;
    header.program = program;
    header.programHash = programHash;
    header.seed = seed;
    RecorderWriteHeader(header);
    TraceLog(LOG_INFO, "RECORD: recording into %s", path);
    return nullptr;
}

// What the program observed after its last frame goes into a last record, then the end line.
void FinishRecording(bool programRunning)
{
    bool finishing;
    {
        std::lock_guard<std::mutex> hold(recorder.lock);
        // The lock is released before writing because RecorderWriteFrame and RecorderWriteEnd each
        // take it again, and one thread cannot lock a std::mutex twice.
        finishing = recorder.file != nullptr && !recorder.finished;
    }
    if (!finishing) return;
    // The frame in progress may be changing on the program's thread: only its own is read
    FrameRecord last = programRunning ? FrameRecord{} : recorder.frame;
    // Marking the record unpolled lets ReadRecording refuse any frame after it; when every write
    // succeeds the end line counts it with the others, e.g. 120 program frames plus this one give
    // an end count of 121.
    last.polled = false;
    RecorderWriteFrame(last);
    RecorderWriteEnd();

    std::lock_guard<std::mutex> hold(recorder.lock);
    if (recorder.file) {
        fclose(recorder.file);
        recorder.file = nullptr;
        TraceLog(LOG_INFO, "RECORD: %d frames recorded into %s", recorder.written, recorder.path.c_str());
    }
    recorder.finished = true;
    // Only RECORDING is put back to LIVE; any other mode is left as it is.
    if (observationMode == ObservationMode::RECORDING) observationMode = ObservationMode::LIVE;
}

const char *StartReplay(const char *path, const char *programHash, bool anyProgram, bool thenLive,
                        unsigned long long *seed)
{
    // ReadRecording writes its reason straight into `refusal`, so a damaged file is answered with
    // the reader's own message.
    if (!ReadRecording(path, replayer.recording, refusal)) return refusal.c_str();
    const RecordingHeader &header = replayer.recording.header;
    if (!anyProgram && header.programHash != programHash) {
        refusal = std::string(path) + ": recorded from another program (" + header.program
                + " as it was then; its source has changed since, or this is another program); "
                  "--replay-anyway replays it all the same";
        return refusal.c_str();
    }
    // Every replay starts from the first frame with fresh flags, and the recorded seed is handed
    // back so the interpreter starts from it.
    replayer.at = ReplayCursor{};
    replayer.thenLive = thenLive;
    replayer.over = false;
    replayer.answeredTime = false;
    replayer.warnedDivergence = false;
    *seed = header.seed;
    observationMode = ObservationMode::REPLAYING;
    TraceLog(LOG_INFO, "REPLAY: replaying %s: %d frames", path, (int)replayer.recording.frames.size());
    return nullptr;
}

unsigned long long ObserveHostSeed(unsigned long long live)
{
    return ObservedSeed(live);
}

long long ObserveWallClock(long long liveMicroseconds)
{
    // While recording, every read is noted in the frame in progress and the live value is answered
    // unchanged.
    if (observationMode == ObservationMode::RECORDING) recorder.frame.wall.push_back(liveMicroseconds);
    if (observationMode != ObservationMode::REPLAYING) return liveMicroseconds;
    const int64_t *recorded = nullptr;
    const FrameRecord *frame = ReplayFrame();
    // Each read takes the next recorded value of the current frame; when there is no frame or it
    // has none left, the divergence is reported and the live value is answered instead.
    if (frame && replayer.at.wall < frame->wall.size()) recorded = &frame->wall[replayer.at.wall++];
    else ReplayDiverged("the wall clock");
    return recorded ? *recorded : liveMicroseconds;
}
