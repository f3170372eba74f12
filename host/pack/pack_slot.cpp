#include "host/pack/pack_slot.h"

#include <cstring>

// The marker followed by the slot, zero while not packed. Volatile, so the compiler reads the
// bytes the file holds instead of folding in the initial zeros.
static constexpr size_t MARKER_BYTES = 24;
static volatile uint8_t slot_bytes[MARKER_BYTES + PACK_SLOT_BYTES] = {
  'z', 'a', 'n', 'd', 'o', 'r', ' ', 'p', 'a', 'c', 'k', 'e', 'd', ' ', 'g', 'a', 'm', 'e', ' ',
  's', 'l', 'o', 't', ':'
};

static uint64_t
get_le(const uint8_t *p, int bytes)
{
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; i--) v = (v << 8) | p[i];
  return v;
}

static void
put_le(uint8_t *p, uint64_t v, int bytes)
{
  for (int i = 0; i < bytes; i++) p[i] = (uint8_t)(v >> (8 * i));
}

PackSlot
read_pack_slot(void)
{
  uint8_t copy[PACK_SLOT_BYTES];
  for (size_t i = 0; i < PACK_SLOT_BYTES; i++) copy[i] = slot_bytes[MARKER_BYTES + i];
  return PackSlot{ get_le(copy, 8), get_le(copy + 8, 8), (uint32_t)get_le(copy + 16, 4) };
}

bool
pack_slot_is_filled(const PackSlot &slot)
{
  return slot.offset != 0 || slot.size != 0 || slot.crc != 0;
}

const uint8_t *
pack_slot_marker(size_t &marker_size)
{
  static uint8_t marker[MARKER_BYTES];
  for (size_t i = 0; i < MARKER_BYTES; i++) marker[i] = slot_bytes[i];
  marker_size = MARKER_BYTES;
  return marker;
}

void
encode_pack_slot(const PackSlot &slot, uint8_t out[PACK_SLOT_BYTES])
{
  put_le(out, slot.offset, 8);
  put_le(out + 8, slot.size, 8);
  put_le(out + 16, slot.crc, 4);
}
