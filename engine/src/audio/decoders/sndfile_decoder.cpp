// WAV and MP3 through libsndfile: whole sounds from memory, music streamed from disk (or from
// memory, for a file of the mounted archive). Ogg Vorbis has its own decoder (vorbis_decoder.cpp).
// The container must match the kind the caller asks for: a ".wav" holding MP3 is refused.

#include "audio/decoders/byte_source.h"
#include "audio/decoders/decoder.h"
#include "engine.h"

#include <sndfile.h>

// Does the opened file hold the container `contextType` names?
static bool IsExpectedFormat(const SF_INFO &info, int contextType)
{
    const int major = info.format & SF_FORMAT_TYPEMASK;
    switch (contextType) {
        case MUSIC_AUDIO_WAV: return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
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
    if (contextType == MUSIC_AUDIO_MP3) return 32;
    switch (info.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_U8: case SF_FORMAT_PCM_S8: return 8;
        case SF_FORMAT_PCM_32: case SF_FORMAT_FLOAT: case SF_FORMAT_DOUBLE: return 32;
        default: return 16;
    }
}

// Does an Ogg page start where libsndfile looks for the container, past any ID3v2 tags?
// Such a file is never WAV or MP3, and libsndfile's Ogg reader loses the Vorbis setup it
// allocated when a stream's headers are damaged, so it never sees one.
static bool StartsWithOggPage(ByteSource &source)
{
    unsigned char head[10];
    int64_t offset = 0;
    for (int tags = 0; tags < 64; tags++) {
        if (source.Seek(offset, SEEK_SET) != offset || source.Read(head, 10) < 4) break;
        if (head[0] == 'O' && head[1] == 'g' && head[2] == 'g' && head[3] == 'S') return true;
        if (head[0] != 'I' || head[1] != 'D' || head[2] != '3' || source.position != offset + 10) break;
        // The tag's size follows its 10-byte header as four 7-bit digits.
        offset += 10 + ((int64_t)(head[6] & 0x7f) << 21 | (head[7] & 0x7f) << 14 | (head[8] & 0x7f) << 7 | (head[9] & 0x7f));
    }
    return false;
}

//----------------------------------------------------------------------------------
// libsndfile's view of a ByteSource
//----------------------------------------------------------------------------------

static sf_count_t SourceLength(void *user) { return ((ByteSource *)user)->size; }
static sf_count_t SourceTell(void *user) { return ((ByteSource *)user)->position; }
static sf_count_t SourceSeek(sf_count_t offset, int whence, void *user) { return ((ByteSource *)user)->Seek(offset, whence); }
static sf_count_t SourceRead(void *ptr, sf_count_t count, void *user) { return ((ByteSource *)user)->Read(ptr, count); }
static sf_count_t SourceWrite(const void *, sf_count_t, void *) { return 0; }

static SF_VIRTUAL_IO source_io = { SourceLength, SourceSeek, SourceRead, SourceWrite, SourceTell };

// Opens `source` as the named kind; nullptr when it holds anything else.
static SNDFILE *OpenAs(ByteSource &source, int contextType, SF_INFO &info)
{
    if (StartsWithOggPage(source) || source.Seek(0, SEEK_SET) != 0) return nullptr;
    SNDFILE *sf = sf_open_virtual(&source_io, SFM_READ, &info, &source);
    if (sf != nullptr && (!IsExpectedFormat(info, contextType) || !IsUsable(info))) {
        sf_close(sf);
        return nullptr;
    }
    return sf;
}

//----------------------------------------------------------------------------------
// Whole files from memory
//----------------------------------------------------------------------------------

bool SndfileDecodeMemory(const unsigned char *data, size_t size, int contextType, PcmData &pcm)
{
    ByteSource source(data, size);
    SF_INFO info = {};
    SNDFILE *sf = OpenAs(source, contextType, info);
    if (sf == nullptr) return false;

    pcm.channels = info.channels;
    pcm.sampleRate = info.samplerate;
    pcm.samples.assign((size_t)info.frames * info.channels, 0.0f);
    sf_count_t got = sf_readf_float(sf, pcm.samples.data(), info.frames);
    pcm.frames = (got > 0) ? (unsigned)got : 0;
    pcm.samples.resize((size_t)pcm.frames * info.channels);
    sf_close(sf);
    return pcm.frames > 0;
}

//----------------------------------------------------------------------------------
// Streams
//----------------------------------------------------------------------------------

namespace {

struct SndfileDecoder final : Decoder {
    ByteSource source;
    SNDFILE *file = nullptr;

    unsigned Read(float *frames, unsigned count) override
    {
        sf_count_t got = sf_readf_float(file, frames, count);
        return got > 0 ? (unsigned)got : 0;
    }

    void Rewind(void) override { sf_seek(file, 0, SEEK_SET); }

    ~SndfileDecoder() override { if (file != nullptr) sf_close(file); }
};

} // namespace

Decoder *SndfileOpenStream(const char *fileName, int contextType)
{
    SndfileDecoder *decoder = new SndfileDecoder();
    SF_INFO info = {};
    if (OpenByteSource(fileName, decoder->source)) decoder->file = OpenAs(decoder->source, contextType, info);
    if (decoder->file == nullptr) {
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
