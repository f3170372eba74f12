// XM and MOD tracker modules through libopenmpt, rendered as stereo floats at the stream's rate.
// The module's own repeat follows the stream's looping flag, so a looping song repeats seamlessly.

#include "audio/decoders/decoder.h"
#include "core/files.h"
#include "engine.h"

#include <libopenmpt/libopenmpt.h>

#include <cstdio>
#include <cstring>
#include <vector>

// Modules are small; anything past this is not one we want to hold in memory.
static constexpr size_t MAX_MODULE_BYTES = 64L * 1024 * 1024;


// Is the loaded module of the kind its extension names ("xm" or "mod")?
static bool IsExpectedType(openmpt_module *module, int contextType)
{
    const char *type = openmpt_module_get_metadata(module, "type");
    if (type == nullptr) return false;
    bool match = strcmp(type, contextType == MUSIC_MODULE_XM ? "xm" : "mod") == 0;
    openmpt_free_string(type);
    return match;
}

namespace {

struct OpenmptDecoder final : Decoder {
    openmpt_module *module = nullptr;
    bool looping = false;

    unsigned Read(float *frames, unsigned count) override
    {
        size_t got = openmpt_module_read_interleaved_float_stereo(module, sampleRate, count, frames);
        return (unsigned)got;
    }

    void Rewind(void) override { openmpt_module_set_position_seconds(module, 0.0); }

    // XM repeats the song itself while looping; a MOD plays one pass and is restarted by the
    // stream, as every file kind is.
    void SetLooping(bool value) override
    {
        bool repeat = value && contextType == MUSIC_MODULE_XM;
        if (repeat == looping) return;
        looping = repeat;
        openmpt_module_set_repeat_count(module, repeat ? -1 : 0);
    }

    ~OpenmptDecoder() override { if (module != nullptr) openmpt_module_destroy(module); }
};

} // namespace

Decoder *OpenmptOpenStream(const char *fileName, int contextType, int sampleRate)
{
    std::vector<unsigned char> bytes;
    if (ReadWholeFile(fileName, bytes, MAX_MODULE_BYTES) != FileRead::OK) return nullptr;
    return OpenmptOpenMemory(bytes.data(), bytes.size(), contextType, sampleRate);
}

Decoder *OpenmptOpenMemory(const unsigned char *data, size_t size, int contextType, int sampleRate)
{
    if (sampleRate <= 0) return nullptr;
    int error = 0;
    openmpt_module *module = openmpt_module_create_from_memory2(data, size,
        openmpt_log_func_silent, nullptr, openmpt_error_func_ignore, nullptr, &error, nullptr, nullptr);
    if (module == nullptr) return nullptr;

    double seconds = openmpt_module_get_duration_seconds(module);
    double frames = seconds * sampleRate;
    if (!IsExpectedType(module, contextType) || !(frames >= 1.0) || frames > 0x7fffffff) {
        openmpt_module_destroy(module);
        return nullptr;
    }
    openmpt_module_set_repeat_count(module, 0);

    OpenmptDecoder *decoder = new OpenmptDecoder();
    decoder->module = module;
    decoder->channels = 2;
    decoder->sampleRate = sampleRate;
    decoder->sampleSize = (contextType == MUSIC_MODULE_XM) ? 32 : 16;
    decoder->frameCount = (unsigned)frames;
    decoder->contextType = contextType;
    return decoder;
}
