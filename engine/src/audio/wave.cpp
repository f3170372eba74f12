// Waves: a sound file's samples in memory, in the library's formats (16-bit from WAV and OGG files,
// 32-bit float from MP3), to copy, crop, convert, export and make sounds of.
//
// A Wave record carries only its buffer's address; the buffer's size is kept here, found by that
// address, so a record whose fields a script changed (or a record the engine did not make) is
// refused with a warning instead of being read past its end.

#include "audio/wave.h"
#include "base/handles.h"
#include "core/files.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

static constexpr unsigned MAX_CHANNELS = 8;
static constexpr int MAX_SAMPLE_RATE = 384000;

static HandleTable<size_t> waveBuffers;        // buffer address -> its size in bytes

static uint64_t AddressOf(const void *data) { return (uint64_t)(uintptr_t)data; }

static bool ValidFormat(unsigned sampleRate, unsigned sampleSize, unsigned channels)
{
    return sampleRate > 0 && sampleRate <= (unsigned)MAX_SAMPLE_RATE &&
           (sampleSize == 8 || sampleSize == 16 || sampleSize == 32) && channels >= 1 && channels <= MAX_CHANNELS;
}

// True when the record describes a buffer made here, exactly
static bool WaveIsLive(const Wave &wave)
{
    if (wave.data == nullptr) return false;
    const size_t *bytes = waveBuffers.Find(AddressOf(wave.data));
    return bytes != nullptr && ValidFormat(wave.sampleRate, wave.sampleSize, wave.channels) &&
           wave.sampleCount % wave.channels == 0 && (size_t)wave.sampleCount*(wave.sampleSize/8) == *bytes;
}

static bool CheckWave(const Wave &wave)
{
    if (WaveIsLive(wave)) return true;
    TraceLog(LOG_WARNING, "WAVE: Wave data is not valid");
    return false;
}

static float ReadSample(const Wave &wave, size_t i)
{
    switch (wave.sampleSize) {
        case 8:  return ((float)((const uint8_t *)wave.data)[i] - 128.0f)/128.0f;
        case 16: return (float)((const int16_t *)wave.data)[i]/32768.0f;
        default: return ((const float *)wave.data)[i];
    }
}

static void WriteSample(Wave &wave, size_t i, float value)
{
    float v = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    switch (wave.sampleSize) {
        case 8:  ((uint8_t *)wave.data)[i] = (uint8_t)lrintf(v*127.0f + 128.0f); break;
        case 16: ((int16_t *)wave.data)[i] = (int16_t)lrintf(v*32767.0f); break;
        default: ((float *)wave.data)[i] = value; break;
    }
}

// A new registered buffer for `frames` frames; data NULL when memory runs out
static Wave NewWave(size_t frames, unsigned sampleRate, unsigned sampleSize, unsigned channels)
{
    Wave wave = { (unsigned)(frames*channels), sampleRate, sampleSize, channels, nullptr };
    size_t bytes = frames*channels*(sampleSize/8);
    if (frames*channels > UINT32_MAX) return Wave{};
    wave.data = malloc(bytes > 0 ? bytes : 1);
    if (wave.data == nullptr) return Wave{};
    waveBuffers.Adopt(AddressOf(wave.data), bytes);
    return wave;
}

static void FreeWaveData(void *data)
{
    if (data != nullptr && waveBuffers.Remove(AddressOf(data))) free(data);
}

static bool WaveToPcm(const Wave &wave, PcmData &pcm)
{
    pcm.channels = (int)wave.channels;
    pcm.sampleRate = (int)wave.sampleRate;
    pcm.frames = wave.sampleCount/wave.channels;
    pcm.samples.resize(wave.sampleCount);
    for (size_t i = 0; i < wave.sampleCount; i++) pcm.samples[i] = ReadSample(wave, i);
    return true;
}

static Wave WaveFromPcm(const PcmData &pcm, unsigned sampleSize)
{
    Wave wave = NewWave(pcm.frames, (unsigned)pcm.sampleRate, sampleSize, (unsigned)pcm.channels);
    if (wave.data == nullptr) return wave;
    for (size_t i = 0; i < wave.sampleCount; i++) WriteSample(wave, i, pcm.samples[i]);
    return wave;
}

// Load a wave from a file (.wav, .ogg, .mp3); a zero Wave on failure
Wave LoadWave(const char *fileName)
{
    std::vector<unsigned char> bytes;
    PcmData pcm;
    if (!LoadFileData(fileName, bytes) || !DecodeWaveFile(fileName, bytes, pcm)) return Wave{};
    if (!ValidFormat((unsigned)pcm.sampleRate, 16, (unsigned)pcm.channels)) {
        TraceLog(LOG_WARNING, "WAVE: [%s] Sample format not supported", fileName);
        return Wave{};
    }
    return WaveFromPcm(pcm, GetFileExtensionLower(fileName) == ".mp3" ? 32 : 16);
}

// A sound of the wave's samples, converted to the device format
Sound LoadSoundFromWave(Wave wave)
{
    PcmData pcm;
    if (!CheckWave(wave) || !WaveToPcm(wave, pcm)) return Sound{};
    return LoadSoundFromPcm(pcm);
}

void UnloadWave(Wave wave)
{
    if (!waveBuffers.Find(AddressOf(wave.data))) return;
    FreeWaveData(wave.data);
    TraceLog(LOG_INFO, "WAVE: Unloaded wave data from RAM");
}

void ReleaseAllWaves(void)
{
    std::vector<uint64_t> addresses;
    waveBuffers.ForEach([&](uint64_t address, size_t) { addresses.push_back(address); });
    for (uint64_t address : addresses) FreeWaveData((void *)(uintptr_t)address);
}

// A copy with a buffer of its own; a zero Wave for a wave that is not valid
Wave WaveCopy(Wave wave)
{
    if (!CheckWave(wave)) return Wave{};
    Wave copy = NewWave(wave.sampleCount/wave.channels, wave.sampleRate, wave.sampleSize, wave.channels);
    if (copy.data != nullptr) memcpy(copy.data, wave.data, (size_t)wave.sampleCount*(wave.sampleSize/8));
    return copy;
}

// Keeps the frames from initSample up to, not including, finalSample (frames: one sample of
// every channel); a range outside the wave or empty changes nothing
void WaveCrop(Wave *wave, int initSample, int finalSample)
{
    if (wave == nullptr || !CheckWave(*wave)) return;
    unsigned frames = wave->sampleCount/wave->channels;
    if (initSample < 0 || initSample >= finalSample || (unsigned)finalSample > frames) {
        TraceLog(LOG_WARNING, "WAVE: Crop range out of bounds");
        return;
    }
    size_t frameBytes = (size_t)wave->channels*(wave->sampleSize/8);
    Wave cropped = NewWave((size_t)(finalSample - initSample), wave->sampleRate, wave->sampleSize, wave->channels);
    if (cropped.data == nullptr) return;
    memcpy(cropped.data, (const unsigned char *)wave->data + (size_t)initSample*frameBytes, (size_t)(finalSample - initSample)*frameBytes);
    FreeWaveData(wave->data);
    *wave = cropped;
}

// Mixes down to one channel, copies one to all, or keeps the channels there are and adds silent ones
static void ConvertChannels(const PcmData &in, unsigned channels, std::vector<float> &out)
{
    out.assign((size_t)in.frames*channels, 0.0f);
    const unsigned inChannels = (unsigned)in.channels;
    for (size_t f = 0; f < in.frames; f++) {
        const float *source = &in.samples[f*inChannels];
        float *target = &out[f*channels];
        if (channels == inChannels) std::copy(source, source + channels, target);
        else if (channels == 1) {
            float sum = 0.0f;
            for (unsigned c = 0; c < inChannels; c++) sum += source[c];
            target[0] = sum/(float)inChannels;
        }
        else for (unsigned c = 0; c < channels; c++) target[c] = (inChannels == 1) ? source[0] : (c < inChannels ? source[c] : 0.0f);
    }
}

// Converts the samples to another rate, sample size (8, 16 or 32 bits) and channel count;
// a format it cannot make changes nothing
void WaveFormat(Wave *wave, int sampleRate, int sampleSize, int channels)
{
    if (wave == nullptr || !CheckWave(*wave)) return;
    if (sampleRate <= 0 || sampleSize <= 0 || channels <= 0 ||
        !ValidFormat((unsigned)sampleRate, (unsigned)sampleSize, (unsigned)channels)) {
        TraceLog(LOG_WARNING, "WAVE: Data format not supported");
        return;
    }
    PcmData pcm;
    WaveToPcm(*wave, pcm);
    std::vector<float> mixed;
    ConvertChannels(pcm, (unsigned)channels, mixed);
    pcm.samples = std::move(mixed);
    pcm.channels = channels;

    if (sampleRate != pcm.sampleRate && pcm.frames > 0) {
        const double ratio = (double)sampleRate/pcm.sampleRate;
        const long capacity = (long)std::ceil(pcm.frames*ratio) + 16;
        std::vector<float> resampled((size_t)capacity*(size_t)channels);
        SRC_DATA data = {};
        data.data_in = pcm.samples.data();
        data.input_frames = (long)pcm.frames;
        data.data_out = resampled.data();
        data.output_frames = capacity;
        data.src_ratio = ratio;
        if (src_simple(&data, SRC_SINC_FASTEST, channels) != 0) {
            TraceLog(LOG_WARNING, "WAVE: Failed format conversion");
            return;
        }
        resampled.resize((size_t)data.output_frames_gen*(size_t)channels);
        pcm.samples = std::move(resampled);
        pcm.frames = (unsigned)data.output_frames_gen;
    }
    pcm.sampleRate = sampleRate;

    Wave converted = WaveFromPcm(pcm, (unsigned)sampleSize);
    if (converted.data == nullptr) return;
    FreeWaveData(wave->data);
    *wave = converted;
}

static void PutLittleEndian(std::vector<unsigned char> &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++) out.push_back((unsigned char)(value >> (8*i)));
}

// A RIFF WAVE file: integer PCM for 8 and 16 bits, IEEE float for 32
static std::vector<unsigned char> WavFile(const Wave &wave)
{
    const uint32_t dataBytes = wave.sampleCount*(wave.sampleSize/8);
    const uint32_t blockAlign = wave.channels*(wave.sampleSize/8);
    std::vector<unsigned char> file;
    file.reserve(44 + dataBytes);
    file.insert(file.end(), { 'R', 'I', 'F', 'F' });
    PutLittleEndian(file, 36 + dataBytes, 4);
    file.insert(file.end(), { 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ' });
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, wave.sampleSize == 32 ? 3 : 1, 2);
    PutLittleEndian(file, wave.channels, 2);
    PutLittleEndian(file, wave.sampleRate, 4);
    PutLittleEndian(file, wave.sampleRate*blockAlign, 4);
    PutLittleEndian(file, blockAlign, 2);
    PutLittleEndian(file, wave.sampleSize, 2);
    file.insert(file.end(), { 'd', 'a', 't', 'a' });
    PutLittleEndian(file, dataBytes, 4);
    const unsigned char *samples = (const unsigned char *)wave.data;
    file.insert(file.end(), samples, samples + dataBytes);
    return file;
}

// Writes a .wav file, or the bare samples to a .raw file; true when all was written
bool ExportWave(Wave wave, const char *fileName)
{
    if (!CheckWave(wave)) return false;
    const std::string ext = GetFileExtensionLower(fileName);
    bool written = false;
    if (ext == ".wav") {
        std::vector<unsigned char> file = WavFile(wave);
        written = SaveFileData(fileName, file.data(), file.size());
    } else if (ext == ".raw") {
        written = SaveFileData(fileName, wave.data, (size_t)wave.sampleCount*(wave.sampleSize/8));
    }
    if (written) TraceLog(LOG_INFO, "FILEIO: [%s] Wave data exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export wave data", fileName);
    return written;
}
