// The ownership registry: lets a structure shared between a parent object and its views
// (a camera's offset and target, the colours of Image#data) be released exactly once.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <mruby.h>

// Owned entries: for each address, how many live views point at it. Each entry is a token that
// spares one release at that address. A count per address rather than a list: collecting the
// million views of one full-screen Image#data must not cost a search through all the others.
extern std::unordered_map<void *, uint32_t> owned_objects;
// Parent records: the structure at an address belongs to a live object of the named class.
extern std::unordered_map<void *, std::string> parent_types;

// 0 when `pointer` has an owned entry, all bits set when it has none (callers read the
// answer as a signed number: negative means not owned).
uint32_t is_owned(void *pointer);
void add_parent(void *pointer, const char *name);
void add_owned_object(void *pointer);
// Consumes one owned entry of `pointer`, if it has any.
void remove_owned_object(void *pointer);
// Releases or keeps the structure at `pointer`, for a class registered under `name`.
void free_klass(mrb_state *mrb, void *pointer, const char *name);
