// Music streams: a double buffer in the stream's own format that the mixer plays while
// UpdateMusicStream refills, on the script's thread, each half the mixer has finished.
// The decoder is touched only on the script's thread; the halves change hands under AUDIO.lock.

#include "audio/audio.h"
#include "replay/observation.h"
#include "audio/decoders/decoder.h"
#include "core/files.h"

#include <cstring>

static int ContextTypeForExtension(const std::string &ext)
{
    if (ext == ".wav") return MUSIC_AUDIO_WAV;
    if (ext == ".ogg") return MUSIC_AUDIO_OGG;
    if (ext == ".mp3") return MUSIC_AUDIO_MP3;
    if (ext == ".xm") return MUSIC_MODULE_XM;
    if (ext == ".mod") return MUSIC_MODULE_MOD;
    return MUSIC_AUDIO_NONE;
}

static const char *ChannelsName(unsigned channels)
{
    return (channels == 1) ? "Mono" : (channels == 2) ? "Stereo" : "Multi";
}

// Load a music stream from a file (.wav, .ogg, .mp3, .xm, .mod)
Music LoadMusicStream(const char *fileName)
{
    Music music = {};
    music.ctxType = ContextTypeForExtension(GetFileExtensionLower(fileName));

    Decoder *decoder = nullptr;
    if (music.ctxType == MUSIC_AUDIO_NONE) {
        TraceLog(LOG_WARNING, "STREAM: [%s] Fileformat not supported", fileName);
    } else if (!AUDIO.ready) {
        // A stream plays in the device's format: without a device there is nothing to make.
        TraceLog(LOG_WARNING, "STREAM: Failed to load audio buffer, stream could not be created");
    } else {
        decoder = OpenDecoder(fileName, music.ctxType, (int)AUDIO.deviceRate);
    }
    if (decoder == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Music file could not be opened", fileName);
        return music;
    }

    const unsigned half = AudioStreamHalfFrames();
    auto buffer = std::make_unique<AudioBuffer>();
    buffer->usage = AUDIO_BUFFER_USAGE_STREAM;
    buffer->channels = (unsigned)decoder->channels;
    buffer->sampleRate = (unsigned)decoder->sampleRate;
    buffer->storage.assign(2 * (size_t)half * buffer->channels, 0.0f);
    buffer->data = buffer->storage.data();
    buffer->sizeInFrames = 2 * half;
    buffer->decoder.reset(decoder);
    TraceLog(LOG_INFO, "STREAM: Initialized successfully (%i Hz, %i bit, %s)", decoder->sampleRate,
             decoder->sampleSize, (decoder->channels == 1) ? "Mono" : "Stereo");

    music.stream.sampleRate = (unsigned)decoder->sampleRate;
    music.stream.sampleSize = (unsigned)decoder->sampleSize;
    music.stream.channels = (unsigned)decoder->channels;
    music.sampleCount = decoder->frameCount * (unsigned)decoder->channels;
    music.looping = true;
    music.ctxData = decoder;     // informative only: the engine reaches the decoder through the buffer
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        music.stream.buffer = AudioBufferRegister(std::move(buffer));
    }

    TraceLog(LOG_INFO, "FILEIO: [%s] Music file successfully loaded:", fileName);
    TraceLog(LOG_INFO, "    > Total samples: %u", music.sampleCount);
    TraceLog(LOG_INFO, "    > Sample rate:   %u Hz", music.stream.sampleRate);
    TraceLog(LOG_INFO, "    > Sample size:   %u bits", music.stream.sampleSize);
    TraceLog(LOG_INFO, "    > Channels:      %u (%s)", music.stream.channels, ChannelsName(music.stream.channels));
    return music;
}

// The stream's buffer, or nullptr for a music without one (failed, unloaded or made by
// Music.new). The record's context type is not trusted: the decoder knows its own kind.
static AudioBuffer *FindMusic(const Music &music)
{
    AudioBuffer *buffer = AudioBufferFind(music.stream.buffer);
    return (buffer != nullptr && buffer->usage == AUDIO_BUFFER_USAGE_STREAM && buffer->decoder) ? buffer : nullptr;
}

// Unload a music stream: its buffer and its decoder
void UnloadMusicStream(Music music)
{
    std::unique_ptr<AudioBuffer> owned;
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        if (AudioBuffer *buffer = FindMusic(music)) owned = AudioBufferUnregister(buffer);
    }
    owned.reset();
    TraceLog(LOG_INFO, "STREAM: Unloaded audio stream data from RAM");
}

// Start a stream; a paused one continues where it was, a playing one goes on
void PlayMusicStream(Music music)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindMusic(music)) {
        buffer->playing = true;
        buffer->paused = false;
    }
}

// Check if a stream is playing
bool IsMusicPlaying(Music music)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    AudioBuffer *buffer = FindMusic(music);
    return ObservedAudio(buffer != nullptr && AudioBufferIsPlaying(*buffer)) != 0.0;
}

// Stop a playing stream; the decoder goes back to the start in any case
void StopMusicStream(Music music)
{
    AudioBuffer *buffer;
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        buffer = FindMusic(music);
        if (buffer == nullptr) return;
        AudioBufferStop(*buffer);
    }
    // Only the script's thread removes buffers, so `buffer` is still alive here.
    buffer->decoder->Rewind();
    buffer->decoderEnded = false;
}

// Pause a stream
void PauseMusicStream(Music music)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindMusic(music)) buffer->paused = true;
}

// Resume a paused stream
void ResumeMusicStream(Music music)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindMusic(music)) buffer->paused = false;
}

// Set volume for a stream (1.0 is unchanged)
void SetMusicVolume(Music music, float volume)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindMusic(music)) buffer->volume = volume;
}

// Set pitch for a stream (1.0 is unchanged); values <= 0 are ignored
void SetMusicPitch(Music music, float pitch)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    if (AudioBuffer *buffer = FindMusic(music)) AudioBufferSetPitch(*buffer, pitch);
}

// Refill the halves the mixer has finished; at the end stop, and start again while looping
void UpdateMusicStream(Music music)
{
    AudioBuffer *buffer;
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        buffer = FindMusic(music);
    }
    if (buffer == nullptr) return;

    // Decoding runs outside the lock: the mixer does not read a half marked processed, and only
    // this thread adds or removes buffers.
    Decoder &decoder = *buffer->decoder;
    decoder.SetLooping(music.looping);
    const unsigned half = buffer->sizeInFrames / 2;
    const size_t halfSamples = (size_t)half * buffer->channels;
    std::vector<float> piece(halfSamples);

    for (int refill = 0; refill < 2 && !buffer->decoderEnded; refill++) {
        int target;
        {
            std::lock_guard<std::mutex> hold(AUDIO.lock);
            if (buffer->isSubBufferProcessed[0] && buffer->isSubBufferProcessed[1]) {
                target = 0;             // both used up (start, or the script fell behind): restart at 0
                buffer->frameCursorPos = 0;
                buffer->held = 0;
                buffer->fraction = 0.0;
            } else if (buffer->isSubBufferProcessed[0]) target = 0;
            else if (buffer->isSubBufferProcessed[1]) target = 1;
            else target = -1;
        }
        if (target < 0) break;

        unsigned got = decoder.Read(piece.data(), half);
        if (got < half) {
            buffer->decoderEnded = true;
            memset(piece.data() + (size_t)got * buffer->channels, 0, (halfSamples - (size_t)got * buffer->channels) * sizeof(float));
        }
        if (got == 0) break;

        std::lock_guard<std::mutex> hold(AUDIO.lock);
        memcpy(buffer->storage.data() + (size_t)target * halfSamples, piece.data(), halfSamples * sizeof(float));
        buffer->isSubBufferProcessed[target] = false;
    }

    // The end comes once everything decoded has been played.
    bool ended;
    {
        std::lock_guard<std::mutex> hold(AUDIO.lock);
        ended = buffer->decoderEnded && buffer->isSubBufferProcessed[0] && buffer->isSubBufferProcessed[1];
    }
    if (ended) {
        StopMusicStream(music);
        if (music.looping) PlayMusicStream(music);
    }
}

// Length of the music in seconds, from the record: sample count / (rate * channels)
float GetMusicTimeLength(Music music)
{
    return (float)music.sampleCount / (float)(music.stream.sampleRate * music.stream.channels);
}

// Time played in the current pass, in seconds
float GetMusicTimePlayed(Music music)
{
    std::lock_guard<std::mutex> hold(AUDIO.lock);
    AudioBuffer *buffer = FindMusic(music);
    if (buffer == nullptr || buffer->sampleRate == 0) return (float)ObservedAudio(0.0);
    uint64_t frames = buffer->framesPlayed;
    const uint64_t pass = buffer->decoder->frameCount;
    // A looping XM repeats inside its player, with no restart: fold its position into one pass.
    // Other streams restart at the end; the silence that pads their last half is not counted.
    if (buffer->decoder->contextType == MUSIC_MODULE_XM && music.looping && pass > 0) frames %= pass;
    else if (frames > pass) frames = pass;
    return (float)ObservedAudio((float)((double)frames / buffer->sampleRate));
}
