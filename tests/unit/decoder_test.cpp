// The decoders on the fixture files: whole sounds from memory, streams read to their end and
// rewound, tracker modules with and without repeating, and content of the wrong kind refused.

#include "audio/decoders/decoder.h"
#include "engine.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// Set when AddressSanitizer is on; this branch is the GCC test, and the __has_feature branch below
// is the Clang one.
#define HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef HEAP_FROM_SANITIZER
// Declared extern "C" so the unmangled name links against the sanitizer runtime.
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);    // GCC ships no header for it
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Fixture(const char *name) { return std::string(FIXTURES_DIR) + "/audio/" + name; }

// A file that does not open gives an empty vector, because the stream yields no bytes.
std::vector<unsigned char> Bytes(const char *name)
{
    std::ifstream file(Fixture(name), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

// Reads in pieces until a short read; answers the frames read.
unsigned ReadToEnd(Decoder &decoder, unsigned limit)
{
    // Holds 1024 frames of interleaved samples, one float per channel.
    std::vector<float> piece(1024 * decoder.channels);
    unsigned total = 0;
    // The limit stops a looping stream, which never gives a short read. The check comes before
    // each read, so the total can pass the limit by up to 1023 frames.
    while (total < limit) {
        unsigned got = decoder.Read(piece.data(), 1024);
        total += got;
        // A stream whose length is an exact multiple of 1024 ends only on the next read, which
        // returns 0.
        if (got < 1024) break;
    }
    return total;
}

// Bytes the heap holds now: the sanitizer's count in the sanitizer build, glibc's otherwise.
size_t HeapInUse()
{
#ifdef HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    // uordblks is the number of bytes in blocks malloc has handed out and not yet freed.
    return mallinfo2().uordblks;
#endif
}

}  // namespace

TEST(Decoder, DecodesWholeSoundsOfEachKind)
{
    struct Case { const char *name; int type; int channels; int rate; unsigned frames; };
    for (const Case &c : { Case{ "tone.wav", MUSIC_AUDIO_WAV, 2, 48000, 12000 },
                           Case{ "tone_mono_22k.wav", MUSIC_AUDIO_WAV, 1, 22050, 11025 },
                           Case{ "tone.ogg", MUSIC_AUDIO_OGG, 1, 44100, 22050 },
                           Case{ "tone.mp3", MUSIC_AUDIO_MP3, 1, 44100, 22050 } }) {
        std::vector<unsigned char> bytes = Bytes(c.name);
        PcmData pcm;
        ASSERT_TRUE(DecodeAudioMemory(bytes.data(), bytes.size(), c.type, pcm)) << c.name;
        EXPECT_EQ(pcm.channels, c.channels) << c.name;
        EXPECT_EQ(pcm.sampleRate, c.rate) << c.name;
        // The lossy decoders' frame counts may differ from the listed length by up to 1200. The
        // listed lengths are 0.25 s at 48000 for tone.wav and 0.5 s for the others.
        EXPECT_NEAR(pcm.frames, c.frames, 1200u) << c.name;
        // Samples are interleaved: one per channel for each frame.
        EXPECT_EQ(pcm.samples.size(), (size_t)pcm.frames * pcm.channels) << c.name;
        float peak = 0;
        for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
        // Every fixture must peak at about 0.5 in float samples, which catches integer samples
        // scaled wrongly.
        EXPECT_NEAR(peak, 0.5f, 0.05f) << c.name;
    }
}

TEST(Decoder, RefusesBytesThatAreNotTheNamedKind)
{
    PcmData pcm;
    std::vector<unsigned char> ogg = Bytes("tone.ogg"), wav = Bytes("tone.wav"), garbage = Bytes("garbage.wav");
    EXPECT_FALSE(DecodeAudioMemory(ogg.data(), ogg.size(), MUSIC_AUDIO_WAV, pcm));
    EXPECT_FALSE(DecodeAudioMemory(wav.data(), wav.size(), MUSIC_AUDIO_OGG, pcm));
    EXPECT_FALSE(DecodeAudioMemory(wav.data(), wav.size(), MUSIC_AUDIO_MP3, pcm));
    EXPECT_FALSE(DecodeAudioMemory(garbage.data(), garbage.size(), MUSIC_AUDIO_WAV, pcm));
    // Only the first 10 bytes of a valid WAV are passed, which is too short to hold its header.
    EXPECT_FALSE(DecodeAudioMemory(wav.data(), 10, MUSIC_AUDIO_WAV, pcm));
}

TEST(Decoder, StreamsReadToTheirEndAndRewind)
{
    std::unique_ptr<Decoder> decoder(OpenDecoder(Fixture("music.ogg").c_str(), MUSIC_AUDIO_OGG, 48000));
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->channels, 2);
    // The 48000 passed in does not change this Ogg stream's reported rate; it stays at the file's
    // own 44100.
    EXPECT_EQ(decoder->sampleRate, 44100);
    EXPECT_EQ(decoder->sampleSize, 16);
    EXPECT_EQ(decoder->frameCount, 26460u);

    // Each read here is 4 frames of 2 channels, which is 8 floats.
    float first[8], again[8];
    ASSERT_EQ(decoder->Read(first, 4), 4u);
    // The 4 frames already read plus the rest add up to frameCount, 0.6 s at 44100.
    EXPECT_EQ(ReadToEnd(*decoder, 100000) + 4, 26460u);
    EXPECT_EQ(decoder->Read(again, 4), 0u);
    decoder->Rewind();
    ASSERT_EQ(decoder->Read(again, 4), 4u);
    // After Rewind the first frames must come back exactly the same, bit for bit.
    for (int i = 0; i < 8; i++) EXPECT_EQ(first[i], again[i]);
}

TEST(Decoder, WavStreamsReportTheirSampleSize)
{
    std::unique_ptr<Decoder> wav(OpenDecoder(Fixture("music.wav").c_str(), MUSIC_AUDIO_WAV, 48000));
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->sampleSize, 16);
    std::unique_ptr<Decoder> mp3(OpenDecoder(Fixture("tone.mp3").c_str(), MUSIC_AUDIO_MP3, 48000));
    ASSERT_NE(mp3, nullptr);
    // An MP3 stream reports 32 where a WAV stream reports 16.
    EXPECT_EQ(mp3->sampleSize, 32);
}

TEST(Decoder, ModulesRenderStereoAtTheGivenRateForOnePassUnlessLooping)
{
    for (int type : { MUSIC_MODULE_XM, MUSIC_MODULE_MOD }) {
        const char *name = (type == MUSIC_MODULE_XM) ? "song.xm" : "song.mod";
        std::unique_ptr<Decoder> decoder(OpenDecoder(Fixture(name).c_str(), type, 44100));
        ASSERT_NE(decoder, nullptr) << name;
        EXPECT_EQ(decoder->channels, 2);
        EXPECT_EQ(decoder->sampleRate, 44100);
        // 0.96 s at 44100 is about 42336 frames.
        EXPECT_NEAR(decoder->frameCount, 0.96 * 44100, 10) << name;
        // The player renders the last row's ticks in full: a little past the measured length.
        EXPECT_NEAR(ReadToEnd(*decoder, 1000000), decoder->frameCount, decoder->frameCount / 8) << name;

        decoder->Rewind();
        decoder->SetLooping(true);
        // Three passes. A looping XM reaches this and ReadToEnd stops it there; a MOD ends after
        // one pass.
        unsigned limit = 3 * decoder->frameCount;
        unsigned read = ReadToEnd(*decoder, limit);
        if (type == MUSIC_MODULE_XM) EXPECT_GE(read, limit) << "an XM repeats itself while looping";
        else EXPECT_LT(read, limit) << "a MOD plays one pass; the stream restarts it";
    }
}

TEST(Decoder, RefusesMissingFilesAndFilesOfAnotherKind)
{
    // A missing file, content that is not the named kind, an XM asked for as a MOD, a FLAC fixture
    // and a rate of 0 must all give nullptr.
    EXPECT_EQ(OpenDecoder(Fixture("missing.ogg").c_str(), MUSIC_AUDIO_OGG, 48000), nullptr);
    EXPECT_EQ(OpenDecoder(Fixture("ogg_content.wav").c_str(), MUSIC_AUDIO_WAV, 48000), nullptr);
    EXPECT_EQ(OpenDecoder(Fixture("mod_content.xm").c_str(), MUSIC_MODULE_XM, 48000), nullptr);
    EXPECT_EQ(OpenDecoder(Fixture("song.xm").c_str(), MUSIC_MODULE_MOD, 48000), nullptr);
    EXPECT_EQ(OpenDecoder(Fixture("garbage.xm").c_str(), MUSIC_MODULE_XM, 48000), nullptr);
    EXPECT_EQ(OpenDecoder(Fixture("tone.flac").c_str(), MUSIC_AUDIO_FLAC, 48000), nullptr);
    EXPECT_EQ(OpenDecoder(Fixture("song.xm").c_str(), MUSIC_MODULE_XM, 0), nullptr);
}

TEST(Decoder, DamagedOggFilesAreRefusedWithoutLeavingMemoryBehind)
{
    // Ogg Vorbis cut after its identification header, one whose setup page is damaged, and the cut
    // one behind one and two ID3 tags, where the WAV and MP3 readers look for their container.
    // Each is asked for as every kind, from memory and as a stream; nothing may stay allocated.
    std::vector<unsigned char> cut = Bytes("identification_header_only.ogg");
    // An ID3v2 header: version 4, revision 0, no flags, then a four-byte size of 20. The 20 zero
    // bytes added below are the tag's body, so the tag is 30 bytes in all.
    std::vector<unsigned char> tag = { 'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20 };
    tag.resize(tag.size() + 20, 0);
    std::vector<unsigned char> tagged = tag, twiceTagged = tag;
    tagged.insert(tagged.end(), cut.begin(), cut.end());
    // Two tags in a row, then the cut file.
    twiceTagged.insert(twiceTagged.end(), tagged.begin(), tagged.end());
    const std::vector<std::vector<unsigned char>> inputs = { cut, Bytes("damaged_setup_page.ogg"), tagged, twiceTagged };
    // Only the on-disk fixtures are opened as streams; the tagged inputs exist only in memory.
    const char *files[] = { "identification_header_only.ogg", "damaged_setup_page.ogg" };
    const int kinds[] = { MUSIC_AUDIO_WAV, MUSIC_AUDIO_OGG, MUSIC_AUDIO_MP3 };

    auto refuseAll = [&]() {
        for (int kind : kinds) {
            for (const std::vector<unsigned char> &bytes : inputs) {
                PcmData pcm;
                EXPECT_FALSE(DecodeAudioMemory(bytes.data(), bytes.size(), kind, pcm)) << kind;
            }
            for (const char *name : files) EXPECT_EQ(OpenDecoder(Fixture(name).c_str(), kind, 48000), nullptr) << name;
        }
    };
    refuseAll();    // the libraries' one-time allocations happen here
    // The baseline is taken after the warm-up round, so allocations made once do not count as
    // leaks.
    const size_t before = HeapInUse();
    for (int round = 0; round < 50; round++) refuseAll();
    // The subtraction is done in long long, so a heap that shrank gives a negative number instead
    // of wrapping. A leak of about 1.3 KB per round (64 KiB over 50 rounds) is enough to fail.
    EXPECT_LT((long long)HeapInUse() - (long long)before, 64 * 1024) << "bytes left behind by 50 rounds of refused files";
}
