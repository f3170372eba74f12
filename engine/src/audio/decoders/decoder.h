// Decoders turn a file into interleaved float PCM. They know nothing about devices or mixing.
// sndfile_decoder.cpp reads WAV and MP3, vorbis_decoder.cpp Ogg Vorbis (whole sounds and
// streams); openmpt_decoder.cpp renders XM and MOD tracker modules. decoder.cpp picks one.
#pragma once

#include <cstddef>
#include <vector>

// A stream of frames read piece by piece, for music.
struct Decoder {
    int channels = 0;
    int sampleRate = 0;
    int sampleSize = 32;            // bits per sample the stream reports (the samples are floats)
    unsigned frameCount = 0;        // length of one pass through the file or song, in frames
    int contextType = 0;            // MUSIC_AUDIO_* / MUSIC_MODULE_*

    // Fills `frames` with up to `count` frames; answers the frames produced (fewer at the end).
    virtual unsigned Read(float *frames, unsigned count) = 0;
    virtual void Rewind(void) = 0;
    // Tracker modules repeat the song themselves while looping; files ignore this.
    virtual void SetLooping(bool looping) { (void)looping; }
    virtual ~Decoder() = default;
};

// A whole sound decoded into memory.
struct PcmData {
    std::vector<float> samples;     // interleaved, frames * channels
    int channels = 0;
    int sampleRate = 0;
    unsigned frames = 0;
};

// Decodes a whole file held in memory. `contextType` (MUSIC_AUDIO_WAV, _OGG or _MP3) names the
// container the bytes must hold; other content is refused. Answers false on failure.
bool DecodeAudioMemory(const unsigned char *data, size_t size, int contextType, PcmData &pcm);

// Opens the stream decoder for `contextType`; nullptr on failure.
Decoder *OpenDecoder(const char *fileName, int contextType, int moduleRate);

// The same per library. libsndfile takes MUSIC_AUDIO_WAV and _MP3; streams are nullptr when the
// file cannot be opened or is not of the named kind.
bool SndfileDecodeMemory(const unsigned char *data, size_t size, int contextType, PcmData &pcm);
Decoder *SndfileOpenStream(const char *fileName, int contextType);
bool VorbisDecodeMemory(const unsigned char *data, size_t size, PcmData &pcm);
Decoder *VorbisOpenStream(const char *fileName);

// Opens a tracker module (MUSIC_MODULE_XM or _MOD) rendered as stereo at `sampleRate`;
// nullptr when it cannot be opened or is not of the named kind.
Decoder *OpenmptOpenStream(const char *fileName, int contextType, int sampleRate);
// The same from a module held in memory (libopenmpt copies what it keeps).
Decoder *OpenmptOpenMemory(const unsigned char *data, size_t size, int contextType, int sampleRate);
