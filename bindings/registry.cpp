// The ownership registry. Every free function comes through free_klass:
//   A: the pointer's parent record names the caller's class: release, erase the record;
//   B: no matching record and no owned entry: release;
//   C: no matching record but an owned entry: consume the entry, release nothing.
// So whichever of a parent and its views the collector meets first, the memory goes once.
// A shared buffer has no parent object: its views keep it, and the last one to go releases it.

#include "bindings/registry.hpp"

std::unordered_map<void *, uint32_t> owned_objects;
std::unordered_map<void *, std::string> parent_types;
std::map<uintptr_t, SharedBuffer> shared_buffers;

// The shared buffer that holds `pointer`, or the end of the map.
static std::map<uintptr_t, SharedBuffer>::iterator
buffer_holding(void *pointer)
{
  const uintptr_t address = (uintptr_t)pointer;
  auto after = shared_buffers.upper_bound(address);
  if (after == shared_buffers.begin()) return shared_buffers.end();
  auto candidate = std::prev(after);
  return address - candidate->first < candidate->second.size ? candidate : shared_buffers.end();
}

uint32_t
is_owned(void *pointer)
{
  return owned_objects.count(pointer) ? 0 : UINT32_MAX;
}

void
add_parent(void *pointer, const char *name)
{
  parent_types[pointer] = name;
}

void
add_owned_object(void *pointer)
{
  owned_objects[pointer]++;
  auto buffer = buffer_holding(pointer);
  if (buffer != shared_buffers.end()) buffer->second.views++;
}

void
remove_owned_object(void *pointer)
{
  auto entry = owned_objects.find(pointer);
  if (entry == owned_objects.end()) return;
  if (--entry->second == 0) owned_objects.erase(entry);

  auto buffer = buffer_holding(pointer);
  if (buffer == shared_buffers.end() || buffer->second.views == 0 || --buffer->second.views > 0) return;
  void *start = (void *)buffer->first;
  void (*release)(void *) = buffer->second.release;
  shared_buffers.erase(buffer);
  release(start);
}

void
add_shared_buffer(void *start, size_t size, void (*release)(void *start))
{
  shared_buffers[(uintptr_t)start] = SharedBuffer{ size, 0, release };
}

bool
free_klass(mrb_state *mrb, void *pointer, const char *name)
{
  const bool owned = (int32_t)is_owned(pointer) >= 0;
  auto record = parent_types.find(pointer);
  const bool is_parent = record != parent_types.end() && record->second == name;

  if (is_parent) {
    parent_types.erase(record);
    mrb_free(mrb, pointer);
    return true;
  }
  if (!owned) {
    mrb_free(mrb, pointer);
    return pointer != nullptr;
  }
  remove_owned_object(pointer);
  return false;
}
