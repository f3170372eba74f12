// The ownership registry. Every free function comes through free_klass:
//   A: the pointer's parent record names the caller's class: release, erase the record;
//   B: no matching record and no owned entry: release;
//   C: no matching record but an owned entry: consume the entry, release nothing.
// So whichever of a parent and its views the collector meets first, the memory goes once.

#include "bindings/registry.hpp"

std::unordered_map<void *, uint32_t> owned_objects;
std::unordered_map<void *, std::string> parent_types;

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
}

void
remove_owned_object(void *pointer)
{
  auto entry = owned_objects.find(pointer);
  if (entry == owned_objects.end()) return;
  if (--entry->second == 0) owned_objects.erase(entry);
}

void
free_klass(mrb_state *mrb, void *pointer, const char *name)
{
  const bool owned = (int32_t)is_owned(pointer) >= 0;
  auto record = parent_types.find(pointer);
  const bool is_parent = record != parent_types.end() && record->second == name;

  if (is_parent) {
    parent_types.erase(record);
    mrb_free(mrb, pointer);
  } else if (!owned) {
    mrb_free(mrb, pointer);
  } else {
    remove_owned_object(pointer);
  }
}
