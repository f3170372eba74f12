// Waves inside the audio folder: decoded files, the sound loader's pieces the wave functions
// share, and the release of what a finished script left loaded.
#pragma once

#include "engine.h"
#include "audio/decoders/decoder.h"

#include <vector>

// Decodes a sound file's bytes by the name's extension (.wav, .ogg, .mp3), with the wave
// loader's log lines; false on failure (sound.cpp).
bool DecodeWaveFile(const char *fileName, const std::vector<unsigned char> &bytes, PcmData &pcm);

// A sound made from decoded frames, converted to the device format; a zero Sound on failure
// (sound.cpp).
Sound LoadSoundFromPcm(const PcmData &pcm);

// Frees every wave buffer: what a finished script left loaded (wave.cpp).
void ReleaseAllWaves(void);
