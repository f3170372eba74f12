// The mixer: reads every playing buffer through a linear resampler (pitch changes speed and tone
// together), scales it by its volume and adds it into the device's output. Also the playback
// state operations behind play/stop/pause and the buffer registry.
// Runs on the audio thread under AUDIO.lock; nothing here calls SDL.

#include "audio/audio.h"
#include "audio/decoders/decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

AudioBuffer::AudioBuffer() = default;
AudioBuffer::~AudioBuffer() = default;

//----------------------------------------------------------------------------------
// Registry
//----------------------------------------------------------------------------------

AudioBuffer *AudioBufferFind(const rAudioBuffer *handle)
{
    std::unique_ptr<AudioBuffer> *found = AUDIO.live.Find((uint64_t)(uintptr_t)handle);
    return found ? found->get() : nullptr;
}

rAudioBuffer *AudioBufferRegister(std::unique_ptr<AudioBuffer> buffer)
{
    AudioBuffer *added = buffer.get();
    AUDIO.mixOrder.push_back(added);
    added->id = AUDIO.live.Add(std::move(buffer));
    return (rAudioBuffer *)(uintptr_t)added->id;
}

std::unique_ptr<AudioBuffer> AudioBufferUnregister(AudioBuffer *buffer)
{
    std::unique_ptr<AudioBuffer> owned;
    if (!AUDIO.live.Take(buffer->id, owned)) return nullptr;
    AUDIO.mixOrder.erase(std::remove(AUDIO.mixOrder.begin(), AUDIO.mixOrder.end(), buffer), AUDIO.mixOrder.end());
    return owned;
}

void AudioBufferReleaseAll(void)
{
    std::vector<std::unique_ptr<AudioBuffer>> released;
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        std::vector<uint64_t> ids;
        AUDIO.live.ForEach([&ids](uint64_t id, const std::unique_ptr<AudioBuffer> &) { ids.push_back(id); });
        for (uint64_t id : ids) {
            std::unique_ptr<AudioBuffer> buffer;
            if (AUDIO.live.Take(id, buffer)) released.push_back(std::move(buffer));
        }
        std::erase_if(AUDIO.mixOrder, [](const AudioBuffer *buffer) { return buffer->id != 0; });
    }
}   // the buffers, and the music streams' decoders, are freed here, outside the lock

//----------------------------------------------------------------------------------
// Playback state
//----------------------------------------------------------------------------------

static void ResetReader(AudioBuffer &buffer)
{
    buffer.held = 0;
    buffer.fraction = 0.0;
}

bool AudioBufferIsPlaying(const AudioBuffer &buffer)
{
    return buffer.playing && !buffer.paused;
}

void AudioBufferPlay(AudioBuffer &buffer)
{
    buffer.playing = true;
    buffer.paused = false;
    buffer.frameCursorPos = 0;
    ResetReader(buffer);
}

void AudioBufferStop(AudioBuffer &buffer)
{
    if (!AudioBufferIsPlaying(buffer)) return;
    buffer.playing = false;
    buffer.paused = false;
    buffer.frameCursorPos = 0;
    buffer.framesPlayed = 0;
    buffer.isSubBufferProcessed[0] = true;
    buffer.isSubBufferProcessed[1] = true;
    ResetReader(buffer);
}

void AudioBufferSetPitch(AudioBuffer &buffer, float pitch)
{
    if (pitch > 0.0f && std::isfinite(pitch)) buffer.pitch = pitch;
}

//----------------------------------------------------------------------------------
// Mixing
//----------------------------------------------------------------------------------

// Takes the buffer's next frame as stereo. False at the end of a sound, or when a stream's next
// half has not been refilled yet.
static bool PullFrame(AudioBuffer &buffer, float frame[2])
{
    if (buffer.data == nullptr || buffer.sizeInFrames == 0) return false;

    unsigned half = 0, halfFrames = buffer.sizeInFrames / 2;
    if (buffer.usage == AUDIO_BUFFER_USAGE_STATIC) {
        if (buffer.frameCursorPos >= buffer.sizeInFrames) return false;
    } else {
        if (halfFrames == 0) return false;
        half = buffer.frameCursorPos / halfFrames;
        if (half > 1 || buffer.isSubBufferProcessed[half]) return false;
    }

    const float *source = buffer.data + (size_t)buffer.frameCursorPos * buffer.channels;
    frame[0] = source[0];
    frame[1] = (buffer.channels > 1) ? source[1] : source[0];
    buffer.frameCursorPos++;

    if (buffer.usage == AUDIO_BUFFER_USAGE_STREAM) {
        buffer.framesPlayed++;
        if (buffer.frameCursorPos % halfFrames == 0) {
            // This half is used up: the script's thread may refill it. Streams wrap around.
            buffer.isSubBufferProcessed[half] = true;
            if (buffer.frameCursorPos >= 2 * halfFrames) buffer.frameCursorPos = 0;
        }
    }
    return true;
}

// Mixes one buffer into `out`. Stops a sound at its end; a stream whose next half is not ready
// falls silent for the rest of this call and keeps playing.
static void MixBuffer(AudioBuffer &buffer, float *out, unsigned frames, unsigned deviceRate)
{
    if (deviceRate == 0 || buffer.sampleRate == 0) return;
    const double step = (double)buffer.sampleRate * buffer.pitch / deviceRate;
    const float volume = buffer.volume;
    const bool isSound = buffer.usage == AUDIO_BUFFER_USAGE_STATIC;

    for (unsigned i = 0; i < frames; i++) {
        if (buffer.held == 0 && PullFrame(buffer, buffer.previous)) buffer.held = 1;
        if (buffer.held == 1 && PullFrame(buffer, buffer.next)) buffer.held = 2;

        // A stream waits for its next frame only when it must interpolate towards it.
        if (buffer.held == 0 || (buffer.held == 1 && !isSound && buffer.fraction > 0.0)) {
            if (isSound) {
                buffer.playing = false;     // the end of a sound: stopped and rewound
                buffer.paused = false;
                buffer.frameCursorPos = 0;
                ResetReader(buffer);
            }
            return;
        }

        float left = buffer.previous[0], right = buffer.previous[1];
        if (buffer.held == 2 && buffer.fraction > 0.0) {
            const float t = (float)buffer.fraction;
            left += (buffer.next[0] - left) * t;
            right += (buffer.next[1] - right) * t;
        }
        out[2 * i] += left * volume;
        out[2 * i + 1] += right * volume;

        // Advance by `step` source frames, dropping the frames a pitch above 1 skips.
        buffer.fraction += step;
        while (buffer.fraction >= 1.0) {
            buffer.fraction -= 1.0;
            if (buffer.held == 2) {
                buffer.previous[0] = buffer.next[0];
                buffer.previous[1] = buffer.next[1];
                buffer.held = 1;
            } else {
                buffer.held = 0;
            }
            if (buffer.fraction >= 1.0) {
                float *slot = (buffer.held == 1) ? buffer.next : buffer.previous;
                if (!PullFrame(buffer, slot)) break;
                buffer.held++;
            }
        }
    }
}

void MixerMix(const std::vector<AudioBuffer *> &buffers, float *out, unsigned frames, unsigned deviceRate)
{
    for (AudioBuffer *buffer : buffers) {
        if (!AudioBufferIsPlaying(*buffer)) continue;
        // Chunked so a long callback never holds one buffer's reader for too long a stretch.
        for (unsigned done = 0; done < frames && AudioBufferIsPlaying(*buffer); done += AUDIO_MIXER_CHUNK) {
            unsigned count = std::min<unsigned>(AUDIO_MIXER_CHUNK, frames - done);
            MixBuffer(*buffer, out + 2 * (size_t)done, count, deviceRate);
        }
    }
}

void MixerFinish(float *out, unsigned frames, float masterVolume)
{
    const size_t samples = 2 * (size_t)frames;
    if (masterVolume < 1.0f)
        for (size_t i = 0; i < samples; i++) out[i] *= masterVolume;
    for (size_t i = 0; i < samples; i++) {
        float v = out[i];
        out[i] = (v > 1.0f) ? 1.0f : (v < -1.0f) ? -1.0f : (v == v) ? v : 0.0f;   // NaN (a NaN volume) is silence
    }
}
