// Where a packed game finds its archive. Every zandor executable holds one slot; in zandor it
// is empty. `zandor pack` copies the executable and fills the copy's slot with the place, size
// and CRC-32 of the archive it appends, so the packed game knows it is one (whatever its name
// and arguments) and can tell a truncated or damaged archive from a good one.
#pragma once

#include <cstddef>
#include <cstdint>

struct PackSlot {
  uint64_t offset;    // where the archive starts in the executable file
  uint64_t size;      // its length in bytes
  uint32_t crc;       // CRC-32 of the archive
};

// This executable's slot, as the packer left it.
PackSlot read_pack_slot(void);

// Whether the slot was filled: zandor's own slot is all zeros. A filled slot makes a packed
// game, and one that does not describe a sound archive is a damaged game, never the runner.
bool pack_slot_is_filled(const PackSlot &slot);

// The bytes that mark the slot inside the executable file, and the slot's encoded length.
const uint8_t *pack_slot_marker(size_t &marker_size);
constexpr size_t PACK_SLOT_BYTES = 8 + 8 + 4;

// Encodes `slot` as it is stored after the marker.
void encode_pack_slot(const PackSlot &slot, uint8_t out[PACK_SLOT_BYTES]);
