// Ogg Vorbis through libvorbisfile: whole sounds from memory, music streamed from disk (or from
// memory, for a file of the mounted archive). libvorbisfile frees everything it allocated when a
// damaged stream is refused. Only the first logical stream of a chained file is played.

#include "audio/decoders/byte_source.h"
#include "audio/decoders/decoder.h"
#include "engine.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

//----------------------------------------------------------------------------------
// libvorbisfile's view of a ByteSource
//----------------------------------------------------------------------------------

static size_t SourceRead(void *ptr, size_t size, size_t count, void *user)
{
    if (size == 0) return 0;
    return (size_t)((ByteSource *)user)->Read(ptr, (int64_t)(size * count)) / size;
}

static int SourceSeek(void *user, ogg_int64_t offset, int whence) { return ((ByteSource *)user)->Seek(offset, whence) < 0 ? -1 : 0; }
static long SourceTell(void *user) { return (long)((ByteSource *)user)->position; }

// The source stays the caller's: nothing is closed through these.
static const ov_callbacks SOURCE_CALLBACKS = { SourceRead, SourceSeek, nullptr, SourceTell };

namespace {

// An opened stream and what it plays: the first logical stream, `frames` long.
struct VorbisStream {
    OggVorbis_File file = {};
    int channels = 0;
    int sampleRate = 0;
    int64_t frames = 0;
    int64_t played = 0;     // frames handed out since the start

    ~VorbisStream() { ov_clear(&file); }

    // Opens `source` (which must outlive the stream); false when it is not a usable Ogg Vorbis file.
    bool Open(ByteSource &source)
    {
        if (ov_open_callbacks(&source, &file, nullptr, 0, SOURCE_CALLBACKS) != 0) return false;
        vorbis_info *info = ov_info(&file, 0);
        frames = ov_pcm_total(&file, 0);
        if (info == nullptr || info->channels <= 0 || info->rate <= 0 || info->rate > 0x7fffffff) return false;
        channels = info->channels;
        sampleRate = (int)info->rate;
        return frames > 0 && frames <= 0x7fffffff;
    }

    // Fills `out` with up to `count` interleaved frames; answers the frames produced (fewer at the end).
    unsigned Read(float *out, unsigned count)
    {
        unsigned done = 0;
        while (done < count && played < frames) {
            float **pcm = nullptr;
            int link = 0;
            int want = (int)std::min<int64_t>({ count - done, frames - played, 4096 });
            long got = ov_read_float(&file, &pcm, want, &link);
            if (got == OV_HOLE) continue;       // a gap in the data: decoding goes on after it
            if (got <= 0 || link != 0) break;
            for (long i = 0; i < got; i++)
                for (int c = 0; c < channels; c++) out[(size_t)(done + i) * channels + c] = pcm[c][i];
            done += (unsigned)got;
            played += got;
        }
        return done;
    }

    void Rewind(void)
    {
        if (ov_pcm_seek(&file, 0) == 0) played = 0;
    }
};

} // namespace

//----------------------------------------------------------------------------------
// Whole files from memory
//----------------------------------------------------------------------------------

bool VorbisDecodeMemory(const unsigned char *data, size_t size, PcmData &pcm)
{
    ByteSource source(data, size);
    VorbisStream stream;
    if (!stream.Open(source)) return false;

    pcm.channels = stream.channels;
    pcm.sampleRate = stream.sampleRate;
    pcm.samples.assign((size_t)stream.frames * stream.channels, 0.0f);
    pcm.frames = stream.Read(pcm.samples.data(), (unsigned)stream.frames);
    pcm.samples.resize((size_t)pcm.frames * stream.channels);
    return pcm.frames > 0;
}

//----------------------------------------------------------------------------------
// Streams
//----------------------------------------------------------------------------------

namespace {

struct VorbisDecoder final : Decoder {
    ByteSource source;      // declared before the stream, which reads it until it is cleared
    VorbisStream stream;

    unsigned Read(float *frames, unsigned count) override { return stream.Read(frames, count); }
    void Rewind(void) override { stream.Rewind(); }
};

} // namespace

Decoder *VorbisOpenStream(const char *fileName)
{
    VorbisDecoder *decoder = new VorbisDecoder();
    if (!OpenByteSource(fileName, decoder->source) || !decoder->stream.Open(decoder->source)) {
        delete decoder;
        return nullptr;
    }
    decoder->channels = decoder->stream.channels;
    decoder->sampleRate = decoder->stream.sampleRate;
    decoder->sampleSize = 16;
    decoder->frameCount = (unsigned)decoder->stream.frames;
    decoder->contextType = MUSIC_AUDIO_OGG;
    return decoder;
}
