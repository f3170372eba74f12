// The decoder for each kind of audio file.

#include "audio/decoders/decoder.h"
#include "engine.h"

bool DecodeAudioMemory(const unsigned char *data, size_t size, int contextType, PcmData &pcm)
{
    // WAV and MP3 both go to libsndfile, which checks that the container matches `contextType`.
    // Tracker modules and unknown kinds have no whole-sound decoder here, so they fail.
    switch (contextType) {
        case MUSIC_AUDIO_WAV: case MUSIC_AUDIO_MP3: return SndfileDecodeMemory(data, size, contextType, pcm);
        case MUSIC_AUDIO_OGG: return VorbisDecodeMemory(data, size, pcm);
        default: return false;
    }
}

Decoder *OpenDecoder(const char *fileName, int contextType, int moduleRate)
{
    // `moduleRate` is used only for tracker modules; file decoders report their own rate. Unknown
    // kinds answer nullptr.
    switch (contextType) {
        case MUSIC_AUDIO_WAV: case MUSIC_AUDIO_MP3: return SndfileOpenStream(fileName, contextType);
        case MUSIC_AUDIO_OGG: return VorbisOpenStream(fileName);
        case MUSIC_MODULE_XM: case MUSIC_MODULE_MOD: return OpenmptOpenStream(fileName, contextType, moduleRate);
        default: return nullptr;
    }
}
