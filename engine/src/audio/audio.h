// Engine-internal audio state shared by device.cpp, mixer.cpp, sound.cpp and music.cpp.
//
// Scripts hold Sound and Music records by value, and a record outlives the buffer it names
// (unload leaves the script's copy as it was). So the `buffer` field of an AudioStream is a
// handle, not an address: a serial number that is never reused. Every entry point looks the
// handle up among the live buffers and does nothing when it is gone, so a stale or forged
// record can never reach freed memory, and a new buffer can never be mistaken for an old one.
#pragma once

#include "base/handles.h"
#include "engine.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct Decoder;

static constexpr int AUDIO_POOL_CHANNELS = 16;
static constexpr int AUDIO_MIXER_CHUNK = 512;

enum AudioBufferUsage {
    AUDIO_BUFFER_USAGE_STATIC = 0,  // a whole sound in memory (sounds and pool channels)
    AUDIO_BUFFER_USAGE_STREAM       // a double buffer refilled from a decoder (music)
};

struct AudioBuffer {
    uint64_t id = 0;                // handle given to scripts; 0 for pool channels
    AudioBufferUsage usage = AUDIO_BUFFER_USAGE_STATIC;
    unsigned channels = 2;          // of the stored frames
    unsigned sampleRate = 0;        // of the stored frames, Hz

    std::vector<float> storage;     // owned frames: a whole sound, or a stream's two halves
    const float *data = nullptr;    // frames read by the mixer: storage, or a pool channel's sound
    unsigned sizeInFrames = 0;
    const AudioBuffer *source = nullptr;    // pool channel: the sound whose frames it borrows

    float volume = 1.0f;
    float pitch = 1.0f;
    bool playing = false;
    bool paused = false;
    bool isSubBufferProcessed[2] = { true, true };
    unsigned frameCursorPos = 0;    // next frame to read
    uint64_t framesPlayed = 0;      // stream: frames the mixer took in this pass

    // Linear resampler between the last two frames read (stereo).
    float previous[2] = { 0.0f, 0.0f };
    float next[2] = { 0.0f, 0.0f };
    double fraction = 0.0;
    int held = 0;                   // frames held: 0, 1 (previous) or 2 (previous and next)

    unsigned poolStamp = 0;         // pool channel: play order, for replacing the newest

    std::unique_ptr<Decoder> decoder;       // stream only; touched on the script's thread only
    bool decoderEnded = false;

    AudioBuffer();
    ~AudioBuffer();
};

struct AudioState {
    std::mutex lock;                // guards every buffer's playback state and the buffer lists
    unsigned deviceId = 0;          // SDL_AudioDeviceID
    bool ready = false;
    unsigned deviceRate = 0;        // Hz, 0 while closed
    unsigned periodFrames = 0;      // frames per device callback
    float masterVolume = 1.0f;

    std::vector<AudioBuffer *> mixOrder;                                // pool first, then by creation
    HandleTable<std::unique_ptr<AudioBuffer>> live;                     // sounds and streams by id
    std::vector<std::unique_ptr<AudioBuffer>> pool;                     // the shared channels, while open
    unsigned poolCounter = 0;
};

extern AudioState AUDIO;

// Buffer registry (take AUDIO.lock around each).
AudioBuffer *AudioBufferFind(const rAudioBuffer *handle);           // nullptr for a stale or absent handle
rAudioBuffer *AudioBufferRegister(std::unique_ptr<AudioBuffer> buffer);   // answers its handle
std::unique_ptr<AudioBuffer> AudioBufferUnregister(AudioBuffer *buffer);
// Frees every sound and music buffer (takes the lock itself). With the device closed: pool
// channels may borrow a sound's frames.
void AudioBufferReleaseAll(void);

// Playback state operations (take AUDIO.lock around each).
bool AudioBufferIsPlaying(const AudioBuffer &buffer);
void AudioBufferPlay(AudioBuffer &buffer);
void AudioBufferStop(AudioBuffer &buffer);      // only a playing, unpaused buffer stops
void AudioBufferSetPitch(AudioBuffer &buffer, float pitch);   // ignored unless pitch > 0

// Adds every playing buffer of `buffers` into `out` (stereo frames, already zeroed or holding
// earlier output) at `deviceRate`. Pure: the caller holds AUDIO.lock for shared buffers.
void MixerMix(const std::vector<AudioBuffer *> &buffers, float *out, unsigned frames, unsigned deviceRate);

// Scales by the master volume (when below 1) and clips to [-1, 1].
void MixerFinish(float *out, unsigned frames, float masterVolume);

// Sub-buffer size of a music stream in frames.
unsigned AudioStreamHalfFrames(void);
