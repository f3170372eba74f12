// WAV, Ogg Vorbis and MP3 through libsndfile: whole sounds from memory, music streamed from disk
// (or from memory, for a file of the mounted archive).
// The container must match the kind the caller asks for: a ".wav" holding Vorbis is refused.

#include "audio/decoders/decoder.h"
#include "core/archive.h"
#include "engine.h"

#include <sndfile.h>

#include <cstring>

// Does the opened file hold the container `contextType` names?
static bool IsExpectedFormat(const SF_INFO &info, int contextType)
{
    const int major = info.format & SF_FORMAT_TYPEMASK;
    const int minor = info.format & SF_FORMAT_SUBMASK;
    switch (contextType) {
        case MUSIC_AUDIO_WAV: return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
        case MUSIC_AUDIO_OGG: return major == SF_FORMAT_OGG && minor == SF_FORMAT_VORBIS;
        case MUSIC_AUDIO_MP3: return major == SF_FORMAT_MPEG;
        default: return false;
    }
}

static bool IsUsable(const SF_INFO &info)
{
    return info.channels > 0 && info.samplerate > 0 && info.frames > 0 && info.frames <= 0x7fffffff;
}

// Bits per sample a stream of this file reports: 8, 16 or 32 (24-bit data is reported as 16).
static int StreamSampleSize(const SF_INFO &info, int contextType)
{
    if (contextType == MUSIC_AUDIO_OGG) return 16;
    if (contextType == MUSIC_AUDIO_MP3) return 32;
    switch (info.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_U8: case SF_FORMAT_PCM_S8: return 8;
        case SF_FORMAT_PCM_32: case SF_FORMAT_FLOAT: case SF_FORMAT_DOUBLE: return 32;
        default: return 16;
    }
}

//----------------------------------------------------------------------------------
// Whole files from memory
//----------------------------------------------------------------------------------

struct MemoryFile {
    const unsigned char *data;
    sf_count_t size;
    sf_count_t position;
};

static sf_count_t MemoryLength(void *user) { return ((MemoryFile *)user)->size; }
static sf_count_t MemoryTell(void *user) { return ((MemoryFile *)user)->position; }

static sf_count_t MemorySeek(sf_count_t offset, int whence, void *user)
{
    MemoryFile *file = (MemoryFile *)user;
    sf_count_t base = (whence == SEEK_CUR) ? file->position : (whence == SEEK_END) ? file->size : 0;
    sf_count_t target = base + offset;
    if (target < 0) target = 0;
    if (target > file->size) target = file->size;
    file->position = target;
    return target;
}

static sf_count_t MemoryRead(void *ptr, sf_count_t count, void *user)
{
    MemoryFile *file = (MemoryFile *)user;
    sf_count_t left = file->size - file->position;
    if (count > left) count = left;
    if (count <= 0) return 0;
    memcpy(ptr, file->data + file->position, (size_t)count);
    file->position += count;
    return count;
}

static sf_count_t MemoryWrite(const void *, sf_count_t, void *) { return 0; }

static SF_VIRTUAL_IO memory_io = { MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell };

bool SndfileDecodeMemory(const unsigned char *data, size_t size, int contextType, PcmData &pcm)
{
    MemoryFile file = { data, (sf_count_t)size, 0 };
    SF_INFO info = {};
    SNDFILE *sf = sf_open_virtual(&memory_io, SFM_READ, &info, &file);
    if (sf == nullptr) return false;

    bool ok = IsExpectedFormat(info, contextType) && IsUsable(info);
    if (ok) {
        pcm.channels = info.channels;
        pcm.sampleRate = info.samplerate;
        pcm.samples.assign((size_t)info.frames * info.channels, 0.0f);
        sf_count_t got = sf_readf_float(sf, pcm.samples.data(), info.frames);
        ok = got > 0;
        pcm.frames = ok ? (unsigned)got : 0;
        pcm.samples.resize((size_t)pcm.frames * info.channels);
    }
    sf_close(sf);
    return ok;
}

//----------------------------------------------------------------------------------
// Streams
//----------------------------------------------------------------------------------

struct SndfileDecoder final : Decoder {
    SNDFILE *file = nullptr;
    std::vector<unsigned char> packed;     // the whole file, when it comes from the archive
    MemoryFile memory = {};

    unsigned Read(float *frames, unsigned count) override
    {
        sf_count_t got = sf_readf_float(file, frames, count);
        return got > 0 ? (unsigned)got : 0;
    }

    void Rewind(void) override { sf_seek(file, 0, SEEK_SET); }

    ~SndfileDecoder() override { if (file != nullptr) sf_close(file); }
};

// A file of the mounted archive is streamed from memory; any other from the disk.
Decoder *SndfileOpenStream(const char *fileName, int contextType)
{
    SndfileDecoder *decoder = new SndfileDecoder();
    SF_INFO info = {};
    if (ReadArchiveFile(fileName, decoder->packed)) {
        decoder->memory = { decoder->packed.data(), (sf_count_t)decoder->packed.size(), 0 };
        decoder->file = sf_open_virtual(&memory_io, SFM_READ, &info, &decoder->memory);
    } else {
        decoder->file = sf_open(fileName, SFM_READ, &info);
    }
    if (decoder->file == nullptr || !IsExpectedFormat(info, contextType) || !IsUsable(info)) {
        delete decoder;
        return nullptr;
    }

    decoder->channels = info.channels;
    decoder->sampleRate = info.samplerate;
    decoder->sampleSize = StreamSampleSize(info, contextType);
    decoder->frameCount = (unsigned)info.frames;
    decoder->contextType = contextType;
    return decoder;
}

Decoder *OpenDecoder(const char *fileName, int contextType, int moduleRate)
{
    switch (contextType) {
        case MUSIC_AUDIO_WAV: case MUSIC_AUDIO_OGG: case MUSIC_AUDIO_MP3:
            return SndfileOpenStream(fileName, contextType);
        case MUSIC_MODULE_XM: case MUSIC_MODULE_MOD:
            return OpenmptOpenStream(fileName, contextType, moduleRate);
        default:
            return nullptr;
    }
}
