// The ownership registry: lets a structure shared between a parent object and its views
// (a camera's offset and target, the colours of Image#data) be released exactly once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <mruby.h>

// Owned entries: for each address, how many live views point at it. Each entry is a token that
// spares one release at that address. A count per address rather than a list: collecting the
// million views of one full-screen Image#data must not cost a search through all the others.
extern std::unordered_map<void *, uint32_t> owned_objects;
// Parent records: the structure at an address belongs to a live object of the named class.
extern std::unordered_map<void *, std::string> parent_types;

// A block of memory that only views point into (the colour buffer of one Image#data call):
// nothing else holds it, so it goes through `release` when its last view gives its entry back.
struct SharedBuffer {
  size_t size;
  uint32_t views;
  void (*release)(void *start);
};
// Shared buffers by start address.
extern std::map<uintptr_t, SharedBuffer> shared_buffers;

// 0 when `pointer` has an owned entry, all bits set when it has none (callers read the
// answer as a signed number: negative means not owned).
uint32_t is_owned(void *pointer);
void add_parent(void *pointer, const char *name);
// One more live view at `pointer`; a view inside a shared buffer also counts for the buffer.
void add_owned_object(void *pointer);
// Consumes one owned entry of `pointer`, if it has any; the last view of a shared buffer
// releases the buffer.
void remove_owned_object(void *pointer);
// Registers a shared buffer before views are made into it (add_owned_object counts them).
void add_shared_buffer(void *start, size_t size, void (*release)(void *start));
// Releases or keeps the structure at `pointer`, for a class registered under `name`. Answers
// true when the structure was released (so the caller may release what it alone pointed to).
bool free_klass(mrb_state *mrb, void *pointer, const char *name);
