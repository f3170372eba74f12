// Engine-internal texture helpers.
#pragma once

// True for an id the engine loaded and has not unloaded.
bool IsTextureLive(unsigned int id);
