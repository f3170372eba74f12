// The ownership registry: lets a structure shared between a parent object and its views
// (a camera's offset and target, the colours of Image#data) be released exactly once.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <mruby.h>

// One entry per live view: the address its data pointer holds. The same address may repeat.
extern std::vector<void *> owned_objects;
// Parent records: the structure at an address belongs to a live object of the named class.
extern std::unordered_map<void *, std::string> parent_types;

// Index of the first owned entry equal to `pointer`, or all bits set when there is none.
uint32_t is_owned(void *pointer);
void add_parent(void *pointer, const char *name);
void add_owned_object(void *pointer);
// Releases or keeps the structure at `pointer`, for a class registered under `name`.
void free_klass(mrb_state *mrb, void *pointer, const char *name);
