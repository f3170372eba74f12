// The audio API on SDL's dummy driver: the device's log lines, the full-pool warning, handles
// that stay dead after an unload, and the log lines of loading and unloading.

#include "audio/audio.h"
#include "engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Fixture(const char *name) { return std::string(FIXTURES_DIR) + "/audio/" + name; }

// Runs `body` and answers what it printed on standard output.
template <class Body>
std::string Printed(Body body)
{
    testing::internal::CaptureStdout();
    body();
    // The engine's log goes through stdio, so anything still buffered has to be flushed before the
    // capture ends, or the last lines would be missing from the answer.
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(AudioDevice, OpeningAndClosingLogTheirLines)
{
    std::string log = Printed([] { InitAudioDevice(); });
    ASSERT_TRUE(IsAudioDeviceReady());
    // The expected text stops at the label of the periods size, so only that label is checked and
    // whatever value follows it is not.
    EXPECT_TRUE(Contains(log, "INFO: AUDIO: Device initialized successfully\n"
                              "INFO:     > Backend:       SDL2 / Null\n"
                              "INFO:     > Format:        32-bit IEEE Floating Point -> 32-bit IEEE Floating Point\n"
                              "INFO:     > Channels:      2 -> 2\n"
                              "INFO:     > Sample rate:   48000 -> 48000\n"
                              "INFO:     > Periods size:  ")) << log;

    // The second close finds the device already closed, so the whole log must be exactly one
    // success line followed by one warning.
    log = Printed([] { CloseAudioDevice(); CloseAudioDevice(); });
    EXPECT_FALSE(IsAudioDeviceReady());
    EXPECT_EQ(log, "INFO: AUDIO: Device closed successfully\n"
                   "WARNING: AUDIO: Device could not be closed, not currently initialized\n");
}

TEST(AudioDevice, WithoutABackEndTheDeviceStaysClosed)
{
    const char *saved = getenv("SDL_AUDIODRIVER");
    // The value is copied before setenv runs, since setenv may invalidate the pointer getenv
    // returned; the restore below then leaves the variable as later tests expect, or unset if it
    // was never set.
    std::string previous = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::string log = Printed([] { InitAudioDevice(); });
    if (saved) setenv("SDL_AUDIODRIVER", previous.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");

    EXPECT_TRUE(Contains(log, "WARNING: AUDIO: Failed to initialize context\n")) << log;
    EXPECT_FALSE(IsAudioDeviceReady());
    EXPECT_EQ(GetSoundsPlaying(), 0);
}

TEST(AudioDevice, MasterVolumeOutsideZeroToOneIsIgnored)
{
    InitAudioDevice();
    SetMasterVolume(0.25f);
    // The volume stays 0.25 only if each of the three values is refused; NaN fails every
    // comparison, so a range check turns it away too.
    for (float v : { 1.5f, -0.1f, NAN }) SetMasterVolume(v);
    EXPECT_EQ(AUDIO.masterVolume, 0.25f);
    CloseAudioDevice();
    InitAudioDevice();
    // Opening the device again sets the volume back to 1.0, whatever it was before the close.
    EXPECT_EQ(AUDIO.masterVolume, 1.0f) << "reset when the device opens";
    CloseAudioDevice();
}

TEST(AudioSound, LoadingAndUnloadingLogTheirLines)
{
    InitAudioDevice();
    Sound sound;
    std::string path = Fixture("tone.wav");
    std::string log = Printed([&] { sound = LoadSound(path.c_str()); });
    // The log is compared whole, so an extra or missing line fails the test, not just a wrong one.
    EXPECT_EQ(log, "INFO: FILEIO: [" + path + "] File loaded successfully\n"
                   "INFO: WAVE: Unloaded wave data from RAM\n");
    EXPECT_EQ(sound.sampleCount, 24000u);
    EXPECT_EQ(sound.stream.sampleRate, 48000u);
    EXPECT_EQ(sound.stream.sampleSize, 32u);
    EXPECT_EQ(sound.stream.channels, 2u);

    // Unloading the same record a second time still prints the line, so exactly two identical
    // lines are expected.
    log = Printed([&] { UnloadSound(sound); UnloadSound(sound); });
    EXPECT_EQ(log, "INFO: WAVE: Unloaded sound data from RAM\n"
                   "INFO: WAVE: Unloaded sound data from RAM\n");
    CloseAudioDevice();
}

TEST(AudioSound, TheSeventeenthCopyReportsTheFullPool)
{
    InitAudioDevice();
    Sound sound = LoadSound(Fixture("tone.wav").c_str());
    // Sixteen copies fill the pool; the seventeenth is refused with a warning that reports the
    // count, and the playing count stays at 16 until the unload below brings it to 0.
    for (int i = 0; i < 16; i++) PlaySoundMulti(sound);
    std::string log = Printed([&] { PlaySoundMulti(sound); });
    EXPECT_EQ(log, "WARNING: SOUND: Buffer pool is already full, count: 16\n");
    EXPECT_EQ(GetSoundsPlaying(), 16);
    UnloadSound(sound);
    EXPECT_EQ(GetSoundsPlaying(), 0);
    CloseAudioDevice();
}

TEST(AudioSound, AnUnloadedRecordNeverReachesALaterBuffer)
{
    InitAudioDevice();
    Sound old = LoadSound(Fixture("tone.wav").c_str());
    UnloadSound(old);
    Sound fresh = LoadSound(Fixture("tone.wav").c_str());
    // The fresh sound gets a buffer different from the one that was freed, so playing the stale
    // record must start neither of them.
    EXPECT_NE(old.stream.buffer, fresh.stream.buffer);
    PlaySound(old);
    EXPECT_FALSE(IsSoundPlaying(fresh));
    EXPECT_FALSE(IsSoundPlaying(old));

    Music music = LoadMusicStream(Fixture("song.xm").c_str());
    Sound forged = {};
    // A sound record that carries a music stream's buffer must start neither the music nor any
    // pooled copy.
    forged.stream.buffer = music.stream.buffer;     // a stream's handle is no sound
    PlaySound(forged);
    PlaySoundMulti(forged);
    EXPECT_FALSE(IsMusicPlaying(music));
    EXPECT_EQ(GetSoundsPlaying(), 0);
    UnloadMusicStream(music);
    UnloadSound(fresh);
    CloseAudioDevice();
}

TEST(AudioMusic, LoadingLogsTheStreamAndFileLines)
{
    InitAudioDevice();
    std::string path = Fixture("music.ogg");
    Music music;
    std::string log = Printed([&] { music = LoadMusicStream(path.c_str()); });
    // The stream's line comes before the file's lines, so the order of the messages is part of the
    // check.
    EXPECT_EQ(log, "INFO: STREAM: Initialized successfully (44100 Hz, 16 bit, Stereo)\n"
                   "INFO: FILEIO: [" + path + "] Music file successfully loaded:\n"
                   "INFO:     > Total samples: 52920\n"
                   "INFO:     > Sample rate:   44100 Hz\n"
                   "INFO:     > Sample size:   16 bits\n"
                   "INFO:     > Channels:      2 (Stereo)\n");
    log = Printed([&] { UnloadMusicStream(music); UnloadMusicStream(music); });
    EXPECT_EQ(log, "INFO: STREAM: Unloaded audio stream data from RAM\n"
                   "INFO: STREAM: Unloaded audio stream data from RAM\n");

    std::string flac = Fixture("tone.flac");
    log = Printed([&] { music = LoadMusicStream(flac.c_str()); });
    // For a format it cannot read, the loader leaves the music with no type and null pointers
    // rather than a half-built stream.
    EXPECT_EQ(log, "WARNING: STREAM: [" + flac + "] Fileformat not supported\n"
                   "WARNING: FILEIO: [" + flac + "] Music file could not be opened\n");
    EXPECT_EQ(music.ctxType, MUSIC_AUDIO_NONE);
    EXPECT_EQ(music.stream.buffer, nullptr);
    EXPECT_EQ(music.ctxData, nullptr);
    CloseAudioDevice();
}

TEST(AudioMusic, UpdatePrebuffersAStoppedStreamWithoutStartingIt)
{
    InitAudioDevice();
    Music music = LoadMusicStream(Fixture("music.wav").c_str());
    // Updates before any play call fill the stream's buffers, but the music must still report that
    // it is not playing and that no time has passed.
    UpdateMusicStream(music);
    UpdateMusicStream(music);
    EXPECT_FALSE(IsMusicPlaying(music));
    EXPECT_EQ(GetMusicTimePlayed(music), 0.0f);
    PlayMusicStream(music);
    EXPECT_TRUE(IsMusicPlaying(music));
    // A play call on music that is already playing keeps it playing rather than stopping it.
    PlayMusicStream(music);         // playing already: goes on
    EXPECT_TRUE(IsMusicPlaying(music));
    UnloadMusicStream(music);
    CloseAudioDevice();
}
