// The ownership registry. Every free function comes through free_klass:
//   A: the pointer's parent record names the caller's class: release, erase the record;
//   B: no matching record and no owned entry: release;
//   C: no matching record but an owned entry: consume the entry, release nothing.
// So whichever of a parent and its views the collector meets first, the memory goes once.

#include "bindings/registry.hpp"

std::vector<void *> owned_objects;
std::unordered_map<void *, std::string> parent_types;

uint32_t
is_owned(void *pointer)
{
  for (size_t i = 0; i < owned_objects.size(); i++) {
    if (owned_objects[i] == pointer) return (uint32_t)i;
  }
  return UINT32_MAX;
}

void
add_parent(void *pointer, const char *name)
{
  parent_types[pointer] = name;
}

void
add_owned_object(void *pointer)
{
  owned_objects.push_back(pointer);
}

void
free_klass(mrb_state *mrb, void *pointer, const char *name)
{
  int32_t owned_index = (int32_t)is_owned(pointer);
  auto record = parent_types.find(pointer);
  bool is_parent = record != parent_types.end() && record->second == name;

  if (is_parent) {
    parent_types.erase(record);
    mrb_free(mrb, pointer);
  } else if (owned_index < 0) {
    mrb_free(mrb, pointer);
  } else {
    owned_objects.erase(owned_objects.begin() + owned_index);
  }
}
