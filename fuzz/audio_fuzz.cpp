// WAV, Ogg Vorbis and MP3 from memory, each container asked for in turn.

#include "audio/decoders/decoder.h"
#include "engine.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (int kind : { MUSIC_AUDIO_WAV, MUSIC_AUDIO_OGG, MUSIC_AUDIO_MP3 }) {
        PcmData pcm;
        DecodeAudioMemory(data, size, kind, pcm);
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    return 0;
}
