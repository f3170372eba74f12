// Sounds: whole files decoded and converted to the device format at load (stereo floats at the
// device rate, libsamplerate for the rate), played on their own buffer or, as copies, on the
// 16 shared channels of PlaySoundMulti.

#include "audio/audio.h"
#include "replay/observation.h"
#include "audio/decoders/decoder.h"
#include "audio/wave.h"
#include "core/files.h"

#include <samplerate.h>

#include <cmath>

static const char *ChannelsName(int channels) { return (channels == 1) ? "Mono" : "Stereo"; }

bool DecodeWaveFile(const char *fileName, const std::vector<unsigned char> &bytes, PcmData &pcm)
{
    const std::string ext = GetFileExtensionLower(fileName);
    if (ext == ".wav") {
        if (DecodeAudioMemory(bytes.data(), bytes.size(), MUSIC_AUDIO_WAV, pcm)) return true;
        TraceLog(LOG_WARNING, "WAVE: Failed to load WAV data");
    } else if (ext == ".ogg") {
        if (DecodeAudioMemory(bytes.data(), bytes.size(), MUSIC_AUDIO_OGG, pcm)) {
            double seconds = (double)pcm.frames / pcm.sampleRate;
            if (seconds > 10.0)
                TraceLog(LOG_WARNING, "WAVE: OGG audio length larger than 10 seconds (%f sec.), that's a big file in memory, consider music streaming", seconds);
            TraceLog(LOG_INFO, "WAVE: OGG data loaded successfully (%i Hz, 16 bit, %s)", pcm.sampleRate, ChannelsName(pcm.channels));
            return true;
        }
        TraceLog(LOG_WARNING, "WAVE: Failed to load OGG data");
    } else if (ext == ".mp3") {
        if (DecodeAudioMemory(bytes.data(), bytes.size(), MUSIC_AUDIO_MP3, pcm)) {
            TraceLog(LOG_INFO, "WAVE: MP3 file loaded successfully (%i Hz, 32 bit, %s)", pcm.sampleRate, ChannelsName(pcm.channels));
            if (pcm.channels > 2) TraceLog(LOG_WARNING, "WAVE: MP3 channels number (%i) not supported", pcm.channels);
            return true;
        }
        TraceLog(LOG_WARNING, "WAVE: Failed to load MP3 data");
    } else {
        TraceLog(LOG_WARNING, "WAVE: File format not supported");
    }
    return false;
}

// Converts decoded frames to stereo floats at `deviceRate`; false when nothing results.
static bool ConvertToDeviceFormat(const PcmData &pcm, unsigned deviceRate, std::vector<float> &out)
{
    std::vector<float> stereo(2 * (size_t)pcm.frames);
    for (size_t i = 0; i < pcm.frames; i++) {
        const float *frame = &pcm.samples[i * pcm.channels];
        stereo[2 * i] = frame[0];
        stereo[2 * i + 1] = (pcm.channels > 1) ? frame[1] : frame[0];   // mono on both sides
    }
    if ((unsigned)pcm.sampleRate == deviceRate) {
        out = std::move(stereo);
        return !out.empty();
    }

    const double ratio = (double)deviceRate / pcm.sampleRate;
    const long capacity = (long)std::ceil(pcm.frames * ratio) + 16;
    out.assign(2 * (size_t)capacity, 0.0f);
    SRC_DATA data = {};
    data.data_in = stereo.data();
    data.input_frames = (long)pcm.frames;
    data.data_out = out.data();
    data.output_frames = capacity;
    data.src_ratio = ratio;
    if (src_simple(&data, SRC_SINC_FASTEST, 2) != 0) return false;
    out.resize(2 * (size_t)data.output_frames_gen);
    return data.output_frames_gen > 0;
}

Sound LoadSoundFromPcm(const PcmData &pcm)
{
    Sound sound = {};
    const unsigned deviceRate = AUDIO.deviceRate;
    if (!AUDIO.ready || deviceRate == 0) {
        TraceLog(LOG_WARNING, "SOUND: Failed to get frame count for format conversion");
        TraceLog(LOG_WARNING, "AUDIO: Failed to create data conversion pipeline");
        TraceLog(LOG_WARNING, "SOUND: Failed to create buffer");
        return sound;
    }

    auto buffer = std::make_unique<AudioBuffer>();
    if (!ConvertToDeviceFormat(pcm, deviceRate, buffer->storage)) {
        TraceLog(LOG_WARNING, "SOUND: Failed format conversion");
        return sound;
    }
    buffer->usage = AUDIO_BUFFER_USAGE_STATIC;
    buffer->channels = 2;
    buffer->sampleRate = deviceRate;
    buffer->data = buffer->storage.data();
    buffer->sizeInFrames = (unsigned)(buffer->storage.size() / 2);

    sound.sampleCount = buffer->sizeInFrames * 2;
    sound.stream.sampleRate = deviceRate;
    sound.stream.sampleSize = 32;
    sound.stream.channels = 2;
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    sound.stream.buffer = AudioBufferRegister(std::move(buffer));
    return sound;
}

// Load a sound from a file (.wav, .ogg, .mp3), converted to the device format
Sound LoadSound(const char *fileName)
{
    Sound sound = {};
    std::vector<unsigned char> bytes;
    if (LoadFileData(fileName, bytes)) {
        PcmData pcm;
        if (DecodeWaveFile(fileName, bytes, pcm)) sound = LoadSoundFromPcm(pcm);
    }
    TraceLog(LOG_INFO, "WAVE: Unloaded wave data from RAM");
    return sound;
}

// The sound's own buffer, or nullptr for a sound without one (failed, unloaded or made by
// Sound.new). Call with AUDIO.lock held.
static AudioBuffer *FindSound(const Sound &sound)
{
    AudioBuffer *buffer = AudioBufferFind(sound.stream.buffer);
    return (buffer != nullptr && buffer->usage == AUDIO_BUFFER_USAGE_STATIC) ? buffer : nullptr;
}

// Unload a sound; shared channels playing its samples are stopped first
void UnloadSound(Sound sound)
{
    std::unique_ptr<AudioBuffer> owned;
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        if (AudioBuffer *buffer = FindSound(sound)) {
            for (auto &channel : AUDIO.pool) {
                if (channel->source != buffer) continue;
                channel->playing = false;
                channel->paused = false;
                channel->frameCursorPos = 0;
                channel->held = 0;
                channel->data = nullptr;
                channel->sizeInFrames = 0;
                channel->source = nullptr;
            }
            owned = AudioBufferUnregister(buffer);
        }
    }
    owned.reset();      // the mixer no longer sees it
    TraceLog(LOG_INFO, "WAVE: Unloaded sound data from RAM");
}

// Play a sound from its beginning
void PlaySound(Sound sound)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindSound(sound)) AudioBufferPlay(*buffer);
}

// Stop a playing sound; a paused sound stays paused
void StopSound(Sound sound)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindSound(sound)) AudioBufferStop(*buffer);
}

// Pause a sound
void PauseSound(Sound sound)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindSound(sound)) buffer->paused = true;
}

// Resume a paused sound
void ResumeSound(Sound sound)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindSound(sound)) buffer->paused = false;
}

// Check if a sound is playing on its own buffer
bool IsSoundPlaying(Sound sound)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    AudioBuffer *buffer = FindSound(sound);
    return ObservedAudio(buffer != nullptr && AudioBufferIsPlaying(*buffer)) != 0.0;
}

// Set volume for a sound (1.0 is unchanged)
void SetSoundVolume(Sound sound, float volume)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindSound(sound)) buffer->volume = volume;
}

// Set pitch for a sound (1.0 is unchanged); values <= 0 are ignored
void SetSoundPitch(Sound sound, float pitch)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindSound(sound)) AudioBufferSetPitch(*buffer, pitch);
}

//----------------------------------------------------------------------------------
// The shared channels
//----------------------------------------------------------------------------------

// Play a copy of a sound on a free shared channel; when all are busy, the copy started most
// recently gives way
void PlaySoundMulti(Sound sound)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    AudioBuffer *buffer = FindSound(sound);
    if (!AUDIO.ready || AUDIO.pool.empty() || buffer == nullptr) return;

    int chosen = -1, newest = -1;
    unsigned newestStamp = 0;
    for (int i = 0; i < (int)AUDIO.pool.size(); i++) {
        const AudioBuffer &channel = *AUDIO.pool[i];
        if (channel.poolStamp > newestStamp) {
            newestStamp = channel.poolStamp;
            newest = i;
        }
        if (!AudioBufferIsPlaying(channel)) {
            chosen = i;
            break;
        }
    }

    if (chosen < 0) {
        TraceLog(LOG_WARNING, "SOUND: Buffer pool is already full, count: %i", AUDIO.poolCounter);
        if (newest < 0) {
            TraceLog(LOG_WARNING, "SOUND: Buffer pool could not determine oldest buffer not playing sound");
            return;
        }
        chosen = newest;
        AudioBufferStop(*AUDIO.pool[chosen]);
    }

    AudioBuffer &channel = *AUDIO.pool[chosen];
    channel.poolStamp = AUDIO.poolCounter++;
    channel.volume = buffer->volume;
    channel.pitch = buffer->pitch;
    channel.channels = buffer->channels;
    channel.sampleRate = buffer->sampleRate;
    channel.data = buffer->data;
    channel.sizeInFrames = buffer->sizeInFrames;
    channel.source = buffer;
    AudioBufferPlay(channel);
}

// Stop every copy playing on the shared channels
void StopSoundMulti(void)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    for (auto &channel : AUDIO.pool) AudioBufferStop(*channel);
}

// Number of shared channels playing now
int GetSoundsPlaying(void)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    int count = 0;
    for (auto &channel : AUDIO.pool)
        if (AudioBufferIsPlaying(*channel)) count++;
    return (int)ObservedAudio(count);
}
