// The mixer on hand-made buffers, with no device: resampling and pitch, volume, the end of a
// sound, the double buffer of a stream, and the master volume and clipping of the final mix.

#include "audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Each Mix call passes RATE as the device rate. A Ramp made at the default rate then maps one
// source frame to one output frame at pitch one, which the first test requires.
constexpr unsigned RATE = 48000;

// A sound of `frames` frames whose left sample i is i / 1000 and right sample is its negative.
std::unique_ptr<AudioBuffer> Ramp(unsigned frames, unsigned channels = 2, unsigned rate = RATE)
{
    auto buffer = std::make_unique<AudioBuffer>();
    buffer->channels = channels;
    buffer->sampleRate = rate;
    for (unsigned i = 0; i < frames; i++) {
        // The samples are interleaved, left then right for each frame. A mono Ramp stores only the
        // left value, so storage holds frames times channels floats.
        buffer->storage.push_back(i / 1000.0f);
        if (channels == 2) buffer->storage.push_back(-(i / 1000.0f));
    }
    // data points into storage, so storage must not grow after this line or the pointer is left
    // dangling.
    buffer->data = buffer->storage.data();
    buffer->sizeInFrames = frames;
    return buffer;
}

std::vector<float> Mix(AudioBuffer &buffer, unsigned frames)
{
    // The output is always stereo, two floats per frame, and starts at zero, because the mixer
    // adds every playing buffer into it.
    std::vector<float> out(2 * frames, 0.0f);
    MixerMix({ &buffer }, out.data(), frames, RATE);
    return out;
}

// Frame 0 of a Ramp is zero on both sides, so it never counts as sounding. This is why the
// expected counts below are one short of the frames played.
unsigned SoundingFrames(const std::vector<float> &out)
{
    unsigned count = 0;
    for (size_t i = 0; i + 1 < out.size(); i += 2)
        if (out[i] != 0.0f || out[i + 1] != 0.0f) count++;
    return count;
}

}  // namespace

// The 100 source frames fill output frames 0 to 99, and frames 100 to 149 stay zero. Reaching the
// end stops the buffer and resets its cursor.
TEST(Mixer, PitchOneAtTheDeviceRateCopiesTheSoundExactlyAndStopsAtItsEnd)
{
    auto sound = Ramp(100);
    AudioBufferPlay(*sound);
    std::vector<float> out = Mix(*sound, 150);
    for (unsigned i = 0; i < 100; i++) {
        ASSERT_EQ(out[2 * i], i / 1000.0f) << i;
        ASSERT_EQ(out[2 * i + 1], -(i / 1000.0f)) << i;
    }
    for (unsigned i = 100; i < 150; i++) ASSERT_EQ(out[2 * i], 0.0f);
    EXPECT_FALSE(sound->playing);
    EXPECT_EQ(sound->frameCursorPos, 0u);
}

// At pitch 2, output frame i reads source frame 2i, so its left value is 2i/1000. The 100 source
// frames last about 50 output frames. The check skips frame 0 and the frames near the end.
TEST(Mixer, PitchTwoPlaysTwiceAsFast)
{
    auto sound = Ramp(100);
    AudioBufferSetPitch(*sound, 2.0f);
    AudioBufferPlay(*sound);
    std::vector<float> out = Mix(*sound, 100);
    EXPECT_NEAR(SoundingFrames(out), 50u, 1u);
    for (unsigned i = 1; i < 49; i++) EXPECT_FLOAT_EQ(out[2 * i], 2 * i / 1000.0f);
    EXPECT_FALSE(sound->playing);
}

// At pitch 0.5, output frame 21 falls at source position 10.5. Interpolating halfway between
// 10/1000 and 11/1000 gives 10.5/1000. The 100 frames stretch to about 200 output frames.
TEST(Mixer, PitchHalfPlaysHalfAsFastWithInterpolatedFrames)
{
    auto sound = Ramp(100);
    AudioBufferSetPitch(*sound, 0.5f);
    AudioBufferPlay(*sound);
    std::vector<float> out = Mix(*sound, 250);
    EXPECT_NEAR(SoundingFrames(out), 200u, 2u);
    EXPECT_FLOAT_EQ(out[2 * 21], 10.5f / 1000.0f);
}

// A buffer at half the device rate spreads each source frame over two output frames, so its 100
// frames sound for about 200.
TEST(Mixer, ABufferAtAnotherRateIsResampledToTheDeviceRate)
{
    auto sound = Ramp(100, 2, RATE / 2);
    AudioBufferPlay(*sound);
    std::vector<float> out = Mix(*sound, 300);
    EXPECT_NEAR(SoundingFrames(out), 200u, 2u);
}

TEST(Mixer, PitchAtOrBelowZeroOrNotANumberIsIgnored)
{
    auto sound = Ramp(10);
    AudioBufferSetPitch(*sound, 1.5f);
    // None of these values replaces the earlier 1.5: zero, negative, not-a-number and infinite
    // pitches are all rejected.
    for (float pitch : { 0.0f, -1.0f, NAN, INFINITY }) AudioBufferSetPitch(*sound, pitch);
    EXPECT_EQ(sound->pitch, 1.5f);
}

TEST(Mixer, VolumeScalesAndMonoGoesToBothSides)
{
    // A mono buffer has one sample per frame, and the mixer writes it, scaled by volume, to both
    // sides. Frame 4 gives 0.002 left and 0.002 right.
    auto sound = Ramp(20, 1);
    sound->volume = 0.5f;
    AudioBufferPlay(*sound);
    std::vector<float> out = Mix(*sound, 20);
    for (unsigned i = 0; i < 20; i++) {
        EXPECT_FLOAT_EQ(out[2 * i], 0.5f * i / 1000.0f);
        EXPECT_FLOAT_EQ(out[2 * i + 1], 0.5f * i / 1000.0f);
    }
}

TEST(Mixer, PausedAndStoppedBuffersAreNotMixedAndPlayingOnesAdd)
{
    auto a = Ramp(10), b = Ramp(10), paused = Ramp(10), stopped = Ramp(10);
    AudioBufferPlay(*a);
    AudioBufferPlay(*b);
    AudioBufferPlay(*paused);
    paused->paused = true;
    std::vector<float> out(20, 0.0f);
    // Ten stereo frames. Frame 9 is 0.009 from a plus 0.009 from b. The paused buffer adds nothing
    // and keeps its cursor, and the stopped one was never played.
    MixerMix({ a.get(), b.get(), paused.get(), stopped.get() }, out.data(), 10, RATE);
    EXPECT_FLOAT_EQ(out[2 * 9], 2 * 9 / 1000.0f);
    EXPECT_EQ(paused->frameCursorPos, 0u);
}

TEST(Mixer, StopActsOnlyOnAPlayingUnpausedBuffer)
{
    auto sound = Ramp(100);
    AudioBufferPlay(*sound);
    Mix(*sound, 10);
    sound->paused = true;
    // A stop on a paused buffer changes nothing. After unpausing, mixing resumes at frame 10,
    // where the first ten-frame mix left it.
    AudioBufferStop(*sound);
    EXPECT_TRUE(sound->playing);
    EXPECT_TRUE(sound->paused);
    sound->paused = false;
    std::vector<float> out = Mix(*sound, 1);
    EXPECT_FLOAT_EQ(out[0], 10 / 1000.0f) << "resumed where it was";
    AudioBufferStop(*sound);
    EXPECT_FALSE(sound->playing);
    EXPECT_EQ(sound->frameCursorPos, 0u);
}

TEST(Mixer, AStreamReadsOnlyRefilledHalvesAndStarvesSilentlyWhilePlaying)
{
    auto stream = Ramp(8);      // two halves of 4 frames
    stream->usage = AUDIO_BUFFER_USAGE_STREAM;
    // Half 0, frames 0 to 3, is filled and not yet processed. Half 1 is marked processed, so it
    // holds nothing to play.
    stream->isSubBufferProcessed[0] = false;
    stream->isSubBufferProcessed[1] = true;
    AudioBufferPlay(*stream);

    // Frames 0 to 3 play, with frame 0 silent. The empty second half then yields silence without
    // stopping the stream, and the first half is marked processed.
    std::vector<float> out = Mix(*stream, 8);
    EXPECT_EQ(SoundingFrames(out), 3u) << "frames 1 to 3 (frame 0 is silent)";
    EXPECT_TRUE(stream->isSubBufferProcessed[0]);
    EXPECT_TRUE(stream->playing) << "a starving stream keeps playing";
    EXPECT_EQ(stream->framesPlayed, 4u);

    stream->isSubBufferProcessed[1] = false;
    // After half 1 is refilled, the next four output frames carry source frames 4 to 7, and the
    // cursor wraps back to 0.
    out = Mix(*stream, 4);
    EXPECT_FLOAT_EQ(out[0], 4 / 1000.0f);
    EXPECT_FLOAT_EQ(out[2 * 3], 7 / 1000.0f);
    EXPECT_TRUE(stream->isSubBufferProcessed[1]);
    EXPECT_EQ(stream->frameCursorPos, 0u) << "streams wrap around";
}

TEST(Mixer, MasterVolumeScalesBelowOneAndTheMixIsClipped)
{
    std::vector<float> out = { 0.5f, -0.5f, 3.0f, -3.0f, NAN, 0.25f };
    // The count is in frames: 3 frames are 6 floats. Master 0.5 halves each value, results are
    // clamped to [-1, 1], and not-a-number becomes 0.
    MixerFinish(out.data(), 3, 0.5f);
    EXPECT_EQ(out, (std::vector<float>{ 0.25f, -0.25f, 1.0f, -1.0f, 0.0f, 0.125f }));
    out = { 0.5f, 2.0f };
    // At master 1 only the clamp acts, so 2.0 becomes 1.0.
    MixerFinish(out.data(), 1, 1.0f);
    EXPECT_EQ(out, (std::vector<float>{ 0.5f, 1.0f }));
}
