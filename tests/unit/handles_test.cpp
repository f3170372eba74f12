// The handle table behind textures, pixel buffers, glyph tables and audio buffers: a stale id
// (its object removed), a forged one (never handed out) and 0 find nothing, and serial ids are
// never handed out twice, even after removals and a clear.

#include "base/handles.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// Exercises HandleTable only through its public calls. Add returns a nonzero id for each object.
// Find gives a pointer to the stored object, or nullptr when there is none. Remove and Take return
// a bool saying whether an entry was there, and Clear empties the table. A second template
// argument switches the key to one the caller chooses, used through Adopt, where adopting the same
// key again replaces the value. Each test builds its own table, so the tests share no state and
// can run in any order.
TEST(HandleTable, LookupAnswersTheLiveObjectOrNothing)
{
    HandleTable<std::string> table;
    const uint64_t a = table.Add("a");
    const uint64_t b = table.Add("b");
    ASSERT_NE(a, 0u);
    ASSERT_NE(a, b);
    ASSERT_NE(table.Find(a), nullptr);
    EXPECT_EQ(*table.Find(a), "a");
    EXPECT_EQ(*table.Find(b), "b");

    EXPECT_TRUE(table.Remove(a));
    // The what label is streamed into each failure message, so a failing row names the kind of id
    // that still resolved.
    struct { const char *what; uint64_t id; } absent[] = {
        { "zero", 0 },
        { "stale", a },
        { "forged", b + 1000 },
        { "largest", UINT64_MAX },
    };
    for (const auto &c : absent) EXPECT_EQ(table.Find(c.id), nullptr) << c.what;
    // Remove's bool tells a real removal from a miss; the first call already erased a, so this one
    // must miss.
    EXPECT_FALSE(table.Remove(a)) << "removing twice";
    EXPECT_EQ(*table.Find(b), "b") << "the other object stays";
}

TEST(HandleTable, SerialIdsAreNeverReused)
{
    HandleTable<int> table;
    std::set<uint64_t> seen;
    // Three rounds of 50 adds give 150 ids, with every even-indexed one removed and the table
    // cleared after each round; an id counter reset by Remove or Clear would hand out an id again
    // and fail the insert check.
    for (int round = 0; round < 3; round++) {
        for (int i = 0; i < 50; i++) {
            const uint64_t id = table.Add(i);
            // std::set::insert sets .second to false when the id is already in the set, which is
            // how a repeat is caught.
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
            if (i % 2 == 0) table.Remove(id);
        }
        table.Clear();
        EXPECT_EQ(table.Size(), 0u);
    }
    // After the final Clear, no id from any round may still resolve.
    for (uint64_t id : seen) EXPECT_EQ(table.Find(id), nullptr);
}

TEST(HandleTable, TakeHandsTheObjectBackOnce)
{
    // unique_ptr is move-only, so Take has to move the object out of the table into the caller's
    // variable.
    HandleTable<std::unique_ptr<int>> table;
    const uint64_t id = table.Add(std::make_unique<int>(7));
    std::unique_ptr<int> out;
    // Take fills out and drops the entry in one call, so a second Take on the same id returns
    // false and Find misses.
    ASSERT_TRUE(table.Take(id, out));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(*out, 7);
    EXPECT_FALSE(table.Take(id, out)) << "taken already";
    EXPECT_EQ(table.Find(id), nullptr);
}

TEST(HandleTable, AdoptedIdsAndAddressesAreFoundUntilRemoved)
{
    int buffer[4];
    // The second template argument makes the key the buffer's address instead of a serial id; the
    // value stored is its size in bytes.
    HandleTable<size_t, const void *> sizes;
    sizes.Adopt(buffer, sizeof buffer);
    ASSERT_NE(sizes.Find(buffer), nullptr);
    EXPECT_EQ(*sizes.Find(buffer), sizeof buffer);
    // Keys compare as exact pointers: buffer + 1 points into the same array but is a different
    // key.
    EXPECT_EQ(sizes.Find(buffer + 1), nullptr) << "an address inside the buffer is not the buffer";
    sizes.Adopt(buffer, 2);
    EXPECT_EQ(*sizes.Find(buffer), 2u) << "adopting again replaces the entry";
    sizes.Remove(buffer);
    EXPECT_EQ(sizes.Find(buffer), nullptr);
}
