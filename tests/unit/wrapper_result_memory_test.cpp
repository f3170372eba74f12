// A wrapper result whose object cannot be allocated (the interpreter raises NoMemoryError by
// longjmp) leaves nothing behind: the interpreter runs on an allocator that counts its blocks and
// refuses the large ones (its heap pages) on demand, and once it is closed no block is left.

#include "bindings/binding.hpp"

#include <gtest/gtest.h>
#include <mruby/error.h>

#include <cstdlib>

namespace {

struct CountingAllocator {
    long live = 0;                 // blocks handed out and not yet freed
    size_t refuse_from = 0;        // refuse blocks at least this large; 0: refuse none
};

void *Allocate(mrb_state *, void *pointer, size_t size, void *data)
{
    CountingAllocator &counter = *(CountingAllocator *)data;
    if (size == 0) {
        if (pointer) counter.live--;
        free(pointer);
        return nullptr;
    }
    if (counter.refuse_from != 0 && size >= counter.refuse_from) return nullptr;
    void *block = realloc(pointer, size);
    if (block && !pointer) counter.live++;
    return block;
}

template <class T>
mrb_value WrapOne(mrb_state *mrb, void *value)
{
    return wrap_result(mrb, *(const T *)value);
}

// Wraps `value` until the allocator refuses a heap page; answers whether one call raised.
template <class T>
bool WrapUntilRefused(mrb_state *mrb, const T &value)
{
    int arena = mrb_gc_arena_save(mrb);
    for (int i = 0; i < 100000; i++) {
        mrb_bool raised = false;
        mrb_protect_error(mrb, WrapOne<T>, (void *)&value, &raised);
        mrb_gc_arena_restore(mrb, arena);      // the arena does not grow
        if (raised) return true;
    }
    return false;
}

} // namespace

TEST(WrapperResult, AnObjectThatCannotBeAllocatedLeavesNoCopyBehind)
{
    // Wrapped as the bindings' results are, each case's copy a block of its own
    struct Case { const char *what; bool (*wrap)(mrb_state *); };
    const Case cases[] = {
        { "Vector2", [](mrb_state *mrb) { return WrapUntilRefused(mrb, Vector2{ 1.0f, 2.0f }); } },
        { "Colour", [](mrb_state *mrb) { return WrapUntilRefused(mrb, Color{ 1, 2, 3, 4 }); } },
        { "Rectangle", [](mrb_state *mrb) { return WrapUntilRefused(mrb, Rectangle{ 1, 2, 3, 4 }); } },
    };
    for (const Case &c : cases) {
        CountingAllocator counter;
        mrb_state *mrb = mrb_open_allocf(Allocate, &counter);
        ASSERT_NE(mrb, nullptr);
        register_binding_layer(mrb);
        ASSERT_EQ(mrb->exc, nullptr) << c.what;
        // With the collector off the heap fills up and needs a page, which is refused: no copy
        // or table is that large
        mrb->gc.disabled = true;
        counter.refuse_from = 4096;
        EXPECT_TRUE(c.wrap(mrb)) << c.what << ": the heap never needed a new page";
        counter.refuse_from = 0;
        mrb->gc.disabled = false;
        mrb_close(mrb);
        EXPECT_EQ(counter.live, 0) << c.what << ": blocks left after the interpreter closed";
    }
}
