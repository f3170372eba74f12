// A session recorded on the null platform and replayed: the replay observes what the recording
// did, frame by frame (every kind of event, texts and paths with awkward bytes, the clocks, a
// gamepad, the clipboard), while the live platform offers other input and another pace; real
// input is held back except the close button; the end of the recording ends the run or, asked
// to, hands over to live input with the clock going on.

#include "null_window.h"
#include "engine_host.h"
#include "replay/observation.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class RecordReplay : public NullWindow {
protected:
    std::string path;

    void SetUp() override
    {
        char name[] = "/tmp/record_replay_XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
        NullWindow::SetUp();
    }

    void TearDown() override
    {
        FinishRecording(false);
        observationMode = ObservationMode::LIVE;
        NullSetGamepad(0, nullptr);
        NullWindow::TearDown();
        unlink(path.c_str());
    }

    // What a program could see after a frame, as one line
    static std::string Observed(void)
    {
        char line[512];
        Vector2 mouse = GetMousePosition();
        int dropped = 0;
        char **files = GetDroppedFiles(&dropped);
        const char *clipboard = GetClipboardText();
        snprintf(line, sizeof line, "A=%d%d time=%.17g frame=%.9g mouse=%g,%g wheel=%g char=%d size=%dx%d "
                 "resized=%d focused=%d dropped=%s pad=%d axis=%g clip=%s",
                 IsKeyPressed(KEY_A), IsKeyDown(KEY_A), GetTime(), GetFrameTime(), mouse.x, mouse.y,
                 GetMouseWheelMove(), GetCharPressed(), GetScreenWidth(), GetScreenHeight(), IsWindowResized(),
                 IsWindowFocused(), dropped ? files[dropped - 1] : "-", IsGamepadAvailable(0),
                 GetGamepadAxisMovement(0, 0), clipboard ? clipboard : "(none)");
        return line;
    }

    // The recorded session: input of every kind, frames of uneven length
    static std::vector<std::string> PlaySession(void)
    {
        PlatformGamepadReading pad = {};
        pad.name = "Null Pad";
        pad.lastButton = -1;
        pad.axes[0] = 0.75f;
        std::vector<std::string> seen;
        auto frame = [&](std::vector<PlatformEvent> events, double work) {
            Frame(events, work);
            seen.push_back(Observed());
        };
        SetClipboardText("copied \"text\"\n");
        frame({ Key(KEY_A, true), Motion(10.5f, 20.25f, 1.0f, 2.0f) }, 0.010);
        frame({ Key(KEY_A, false), Text("é\"\\\n"), Wheel(-1.5f) }, 0.031);
        NullSetGamepad(0, &pad);
        frame({ Window(PLATFORM_EVENT_DROP_BEGIN), Drop("/tmp/a b/\"q\"\\ü.png"), Resize(300, 200) }, 0.017);
        frame({ Window(PLATFORM_EVENT_FOCUS_LOST), Button(0, true), Button(0, false) }, 0.002);
        frame({ Window(PLATFORM_EVENT_FOCUS_GAINED) }, 0.050);
        return seen;
    }

    // The same frames in a replay, offered other input and another pace
    static std::vector<std::string> ReplaySession(int frames)
    {
        NullSetGamepad(0, nullptr);
        SetClipboardText("something else");
        std::vector<std::string> seen;
        for (int i = 0; i < frames; i++) {
            Frame({ Key(KEY_B, true), Motion(99.0f, 99.0f), Resize(100, 100) }, 0.001);
            seen.push_back(Observed());
        }
        return seen;
    }

    void Record(void)
    {
        ASSERT_EQ(StartRecording(path.c_str(), "test", "session", "hash-1", 4242), nullptr);
        Reopen();
    }
};

} // namespace

TEST_F(RecordReplay, TheReplayObservesWhatTheRecordingDidFrameByFrame)
{
    Record();
    std::vector<std::string> recorded = PlaySession();
    FinishRecording(false);

    unsigned long long seed = 0;
    ASSERT_EQ(StartReplay(path.c_str(), "hash-1", false, false, &seed), nullptr);
    EXPECT_EQ(seed, 4242u);
    Reopen();
    std::vector<std::string> replayed = ReplaySession((int)recorded.size());
    EXPECT_EQ(replayed, recorded);
    EXPECT_NE(recorded[1], recorded[2]);        // the session is not the same frame over and over
    // The recording is played: the program is asked to end
    EXPECT_TRUE(WindowShouldClose());
}

TEST_F(RecordReplay, AClosedWindowStillEndsAReplay)
{
    Record();
    PlaySession();
    FinishRecording(false);
    unsigned long long seed = 0;
    ASSERT_EQ(StartReplay(path.c_str(), "hash-1", false, false, &seed), nullptr);
    Reopen();
    Frame({ Window(PLATFORM_EVENT_CLOSE_REQUEST), Key(KEY_B, true) });
    EXPECT_FALSE(IsKeyPressed(KEY_B));
    EXPECT_TRUE(IsKeyPressed(KEY_A));           // the recorded first frame's key
    EXPECT_TRUE(WindowShouldClose());
}

TEST_F(RecordReplay, ThenLiveHandsOverToLiveInputWithTheClockGoingOn)
{
    Record();
    std::vector<std::string> recorded = PlaySession();
    FinishRecording(false);
    unsigned long long seed = 0;
    ASSERT_EQ(StartReplay(path.c_str(), "hash-1", false, true, &seed), nullptr);
    Reopen();
    ReplaySession((int)recorded.size());
    double replayedTime = GetTime();
    EXPECT_FALSE(WindowShouldClose());

    Frame({ Key(KEY_A, true) }, 0.020);
    EXPECT_TRUE(IsKeyPressed(KEY_A));
    EXPECT_GE(GetTime(), replayedTime);
    EXPECT_NEAR(GetFrameTime(), 0.020, 1e-6);
}

TEST_F(RecordReplay, AnotherProgramsRecordingIsRefusedUnlessAnyProgramIsAllowed)
{
    Record();
    PlaySession();
    FinishRecording(false);
    unsigned long long seed = 0;
    const char *refusal = StartReplay(path.c_str(), "hash-2", false, false, &seed);
    ASSERT_NE(refusal, nullptr);
    EXPECT_NE(std::string(refusal).find("recorded from another program (session"), std::string::npos) << refusal;
    EXPECT_EQ(observationMode, ObservationMode::LIVE);
    EXPECT_EQ(StartReplay(path.c_str(), "hash-2", true, false, &seed), nullptr);
}

TEST_F(RecordReplay, LiveTheObservationPointsChangeNothing)
{
    ASSERT_EQ(observationMode, ObservationMode::LIVE);
    NullSetTime(5.0);
    EXPECT_DOUBLE_EQ(GetTime(), 5.0);
    Frame({ Key(KEY_A, true) });
    EXPECT_TRUE(IsKeyPressed(KEY_A));
    FinishRecording(false);         // no recording: nothing to finish
    EXPECT_EQ(observationMode, ObservationMode::LIVE);
}
