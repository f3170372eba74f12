// The audio device: one SDL playback device (32-bit float, stereo, the device's rate) whose
// callback runs the mixer under AUDIO.lock. The audio thread exists only here.
// Only the audio subsystem is started and stopped here; video belongs to the platform layer.

#include "audio/audio.h"
#include "replay/observation.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

AudioState AUDIO;

static constexpr int AUDIO_DEFAULT_RATE = 48000;        // when the back end cannot tell its own
static constexpr int AUDIO_PERIOD_FRAMES = 512;         // about 10 ms

static void SDLCALL AudioCallback(void *, Uint8 *stream, int length)
{
    float *out = (float *)stream;
    const unsigned frames = (unsigned)length / (2 * sizeof(float));
    memset(stream, 0, (size_t)length);

    std::lock_guard<std::mutex> hold(AUDIO.lock);
    MixerMix(AUDIO.mixOrder, out, frames, AUDIO.deviceRate);
    MixerFinish(out, frames, AUDIO.masterVolume);
}

// The back-end names the log reports, after SDL's driver names.
static const char *BackendName(const char *driver)
{
    static const struct { const char *sdl, *name; } NAMES[] = {
        { "pulseaudio", "PulseAudio" }, { "pipewire", "PipeWire" }, { "alsa", "ALSA" },
        { "jack", "JACK" }, { "sndio", "sndio" }, { "netbsd", "audio(4)" }, { "dsp", "OSS" },
        { "wasapi", "WASAPI" }, { "directsound", "DirectSound" }, { "winmm", "WinMM" },
        { "coreaudio", "Core Audio" }, { "aaudio", "AAudio" }, { "openslES", "OpenSL|ES" },
        { "emscripten", "Web Audio" }, { "dummy", "Null" }, { "disk", "Null" },
    };
    if (driver == nullptr) return "Custom";
    for (const auto &entry : NAMES)
        if (strcmp(driver, entry.sdl) == 0) return entry.name;
    return driver;
}

static const char *FormatName(SDL_AudioFormat format)
{
    if (SDL_AUDIO_ISFLOAT(format)) return "32-bit IEEE Floating Point";
    switch (SDL_AUDIO_BITSIZE(format)) {
        case 8:  return SDL_AUDIO_ISSIGNED(format) ? "8-bit Signed Integer" : "8-bit Unsigned Integer";
        case 16: return "16-bit Signed Integer";
        default: return "32-bit Signed Integer";
    }
}

// A game may exit with the device open. The audio thread must stop before the buffers it
// mixes are destroyed with the other statics, so the device is closed at exit, silently.
static void CloseAudioDeviceAtExit(void)
{
    if (AUDIO.ready) SDL_CloseAudioDevice(AUDIO.deviceId);
    AUDIO.ready = false;
}

// Initialize audio device and the shared channels
void InitAudioDevice(void)
{
    static bool exitHookSet = false;
    if (!exitHookSet) exitHookSet = atexit(CloseAudioDeviceAtExit) == 0;

    if (AUDIO.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device already initialized");
        return;
    }

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to initialize context");
        TraceLog(LOG_WARNING, "    > SDL: %s", SDL_GetError());
        return;
    }

    // The device's own rate where the back end reports it, so SDL need not resample.
    SDL_AudioSpec native;
    int rate = AUDIO_DEFAULT_RATE;
    if (SDL_GetDefaultAudioInfo(nullptr, &native, 0) == 0 && native.freq > 0) rate = native.freq;

    SDL_AudioSpec wanted = {}, obtained = {};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = AUDIO_PERIOD_FRAMES;
    wanted.callback = AudioCallback;

    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to initialize playback device");
        TraceLog(LOG_WARNING, "    > SDL: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }

    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        AUDIO.deviceId = device;
        AUDIO.deviceRate = (unsigned)obtained.freq;
        AUDIO.periodFrames = obtained.samples;
        AUDIO.masterVolume = 1.0f;
        AUDIO.poolCounter = 0;
        AUDIO.pool.clear();
        for (int i = 0; i < AUDIO_POOL_CHANNELS; i++) {
            auto channel = std::make_unique<AudioBuffer>();
            channel->sampleRate = AUDIO.deviceRate;
            AUDIO.mixOrder.insert(AUDIO.mixOrder.begin() + i, channel.get());
            AUDIO.pool.push_back(std::move(channel));
        }
        AUDIO.ready = true;
    }

    SDL_PauseAudioDevice(device, 0);
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to start playback device");
        CloseAudioDevice();
        return;
    }

    TraceLog(LOG_INFO, "AUDIO: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Backend:       SDL2 / %s", BackendName(SDL_GetCurrentAudioDriver()));
    TraceLog(LOG_INFO, "    > Format:        %s -> %s", FormatName(wanted.format), FormatName(obtained.format));
    TraceLog(LOG_INFO, "    > Channels:      %d -> %d", wanted.channels, obtained.channels);
    TraceLog(LOG_INFO, "    > Sample rate:   %d -> %d", wanted.freq, obtained.freq);
    TraceLog(LOG_INFO, "    > Periods size:  %d", obtained.samples);
}

// Close the audio device; loaded sounds and music stay loaded
void CloseAudioDevice(void)
{
    if (!AUDIO.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device could not be closed, not currently initialized");
        return;
    }

    // Closing waits for a running callback to finish, so the pool can go afterwards.
    SDL_CloseAudioDevice(AUDIO.deviceId);
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        for (auto &channel : AUDIO.pool)
            std::erase(AUDIO.mixOrder, channel.get());
        AUDIO.pool.clear();
        AUDIO.deviceId = 0;
        AUDIO.deviceRate = 0;
        AUDIO.periodFrames = 0;
        AUDIO.ready = false;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    TraceLog(LOG_INFO, "AUDIO: Device closed successfully");
}

// Check if the audio device is ready
bool IsAudioDeviceReady(void)
{
    return ObservedAudio(AUDIO.ready) != 0.0;
}

// Set the volume of everything the device plays; values outside [0, 1] are ignored
void SetMasterVolume(float volume)
{
    if (!(volume >= 0.0f && volume <= 1.0f)) return;
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    AUDIO.masterVolume = volume;
}

unsigned AudioStreamHalfFrames(void)
{
    unsigned half = AUDIO.deviceRate / 30;
    return (AUDIO.periodFrames > half) ? AUDIO.periodFrames : half;
}
