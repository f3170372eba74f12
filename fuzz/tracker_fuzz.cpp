// XM and MOD modules through libopenmpt: open from memory and render the first half second.

#include "audio/decoders/decoder.h"
#include "engine.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Opening a module costs megabytes of fresh memory, most of each run, and is the same for
// both kinds: the input's length picks the kind asked for, so one bit of mutation tries the other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static float frames[2*4096];
    const int kind = (size % 2 == 0) ? MUSIC_MODULE_XM : MUSIC_MODULE_MOD;
    std::unique_ptr<Decoder> decoder(OpenmptOpenMemory(data, size, kind, 22050));
    if (!decoder) return 0;
    decoder->SetLooping(true);
    for (int block = 0; block < 3; block++) decoder->Read(frames, 4096);
    decoder->Rewind();
    decoder->Read(frames, 64);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SetTraceLogLevel(LOG_NONE);
    return 0;
}
