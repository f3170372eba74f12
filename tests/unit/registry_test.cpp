// The ownership registry: a parent and its views release their shared memory exactly once,
// whatever order the collector meets them in.

#include "bindings/binding.hpp"

#include <gtest/gtest.h>
#include <mruby/compile.h>
#include <mruby/hash.h>
#include <mruby/variable.h>

#include <cstring>

#include <set>
#include <string>

namespace {

// Counts releases of the addresses a test watches, through the interpreter's allocator.
std::set<void *> watched;
int releases = 0;

// The interpreter frees through this function with size zero. Only frees of watched addresses are
// counted. Any other size grows, shrinks or allocates through realloc.
void *CountingAllocator(mrb_state *, void *p, size_t size, void *)
{
    if (size == 0) {
        if (p != nullptr && watched.count(p)) releases++;
        free(p);
        return nullptr;
    }
    return realloc(p, size);
}

class Registry : public ::testing::Test {
protected:
    mrb_state *mrb = nullptr;
    void SetUp() override
    {
        // watched and releases are globals shared by every test, so each test starts from zero.
        watched.clear();
        releases = 0;
        mrb = mrb_open_allocf(CountingAllocator, nullptr);
        append_structs(mrb);
    }
    void TearDown() override
    {
        // Closing the interpreter collects every object. All three registries must then be empty,
        // so any entry a test leaks fails here.
        mrb_close(mrb);
        EXPECT_TRUE(owned_objects.empty());
        EXPECT_TRUE(parent_types.empty());
        EXPECT_TRUE(shared_buffers.empty());
    }
    mrb_value Run(const char *code)
    {
        // The result is returned even when the code raised, but the test fails with the code
        // shown.
        mrb_value result = mrb_load_string(mrb, code);
        EXPECT_EQ(mrb->exc, nullptr) << code;
        return result;
    }
};

TEST_F(Registry, EachOwnedEntryIsOneToken)
{
    int a, b;
    // A negative result from is_owned means the address is absent. Two adds of a need two removes
    // before it is absent, and b's entry is untouched throughout.
    EXPECT_LT((int32_t)is_owned(&a), 0);
    add_owned_object(&b);
    add_owned_object(&a);
    add_owned_object(&a);
    EXPECT_GE((int32_t)is_owned(&a), 0);
    remove_owned_object(&a);
    EXPECT_GE((int32_t)is_owned(&a), 0);
    remove_owned_object(&a);
    EXPECT_LT((int32_t)is_owned(&a), 0);
    remove_owned_object(&b);
    EXPECT_TRUE(owned_objects.empty());
}

// A camera structure with its offset view (same address) and target view, as initialize makes.
struct CameraCase {
    // The names of the three parts, in the order they are freed.
    const char *order[3];
};

class CameraOrders : public Registry, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraOrders, ReleaseTheCameraOnceAndNothingElse)
{
    // Allocated through the interpreter so that its free reaches CountingAllocator. The camera's
    // own address stands for the offset view too, and target lies inside the same block.
    Camera2D *camera = (Camera2D *)mrb_malloc(mrb, sizeof(Camera2D));
    watched = { camera, &camera->target };
    add_parent(camera, "Camera2D");
    add_owned_object(&camera->offset);
    add_owned_object(&camera->target);

    for (const char *who : GetParam().order) {
        if (strcmp(who, "camera") == 0) free_camera2d(mrb, camera);
        if (strcmp(who, "offset") == 0) free_vector(mrb, &camera->offset);
        if (strcmp(who, "target") == 0) free_vector(mrb, &camera->target);
    }
    // Every order must free the block exactly once and never free the target address on its own.
    EXPECT_EQ(releases, 1);
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, CameraOrders, ::testing::Values(
    CameraCase{ { "camera", "offset", "target" } },
    CameraCase{ { "offset", "target", "camera" } },
    CameraCase{ { "offset", "camera", "target" } },
    CameraCase{ { "target", "camera", "offset" } }),
    [](const ::testing::TestParamInfo<CameraCase> &info) {
        std::string name;
        // Joins the order with underscores, such as camera_offset_target, so each instance gets a
        // readable name.
        for (const char *who : info.param.order) name += std::string(name.empty() ? "" : "_") + who;
        return name;
    });

TEST_F(Registry, OwningWrappersReleaseTheirStructure)
{
    Vector2 *vector = (Vector2 *)mrb_malloc(mrb, sizeof(Vector2));
    watched = { vector };
    // A vector with no registry entry is simply released by free_vector.
    free_vector(mrb, vector);
    EXPECT_EQ(releases, 1);
}

TEST_F(Registry, CollectedCamerasAndImagesLeaveNoEntries)
{
    Run("cams = (1..100).map { Camera2D.new(Vector2.new(1, 2), Vector2.new(3, 4), 0, 1) }\n"
        "views = cams.map(&:offset)\n"
        "imgs = (1..50).map { Image.new(2, 2, 1, 7) }\n"
        "cams = nil; imgs = nil; views = nil");
    // Each of the 100 cameras registers its offset and its target. The 100 cameras and 50 images
    // are the 150 parent entries.
    EXPECT_EQ(owned_objects.size(), 200u);     // offsets and targets: 200 addresses
    EXPECT_EQ(parent_types.size(), 150u);
    mrb_full_gc(mrb);
    EXPECT_TRUE(owned_objects.empty());
    EXPECT_TRUE(parent_types.empty());
}

TEST_F(Registry, ReinitialisedCameraReleasesItsOldStructureOnce)
{
    mrb_value camera = Run("$c = Camera2D.new(Vector2.new(1, 2), Vector2.new(3, 4), 0, 1)");
    void *old = DATA_PTR(camera);
    watched = { old };
    // Reinitialising releases the old structure once. Afterwards only the new camera's offset and
    // target are registered.
    Run("$old_view = $c.offset; $c.send(:initialize, Vector2.new(5, 6), Vector2.new(7, 8), 0, 2)");
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(owned_objects.size(), 2u);
    // The old view must stay usable apart from the camera: writing 9 to it leaves the new offset's
    // x at 5.
    mrb_value x = Run("$old_view.x = 9; [$old_view.x, $c.offset.x]");
    EXPECT_EQ(mrb_float(mrb_ary_ref(mrb, x, 0)), 9.0);
    EXPECT_EQ(mrb_float(mrb_ary_ref(mrb, x, 1)), 5.0);
}

TEST_F(Registry, ImageDataViewsGiveTheirEntriesBackAndTheLastReleasesTheBuffer)
{
    // The wrapper takes the pixels, as it does those of load_image.
    unsigned char *pixels = (unsigned char *)malloc(6 * 4);
    // Byte i holds i, so texel k's red is 4k, and $a[2] has red 8.
    for (int i = 0; i < 24; i++) pixels[i] = (unsigned char)i;
    Image image = { pixels, 2, 3, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 };
    mrb_gv_set(mrb, mrb_intern_lit(mrb, "$image"), wrap_result(mrb, image));

    mrb_value colours = Run("$a = $image.data; $b = $image.data; [$a[0].to_h, $a[2].to_h, $a.size, $b.size]");
    // Each data call makes its own buffer, with one view per texel of the 2x3 image: 6 each, 12 in
    // all.
    EXPECT_EQ(owned_objects.size(), 12u);       // two calls, two buffers, 12 addresses
    EXPECT_EQ(shared_buffers.size(), 2u);
    mrb_value third = mrb_ary_ref(mrb, colours, 1);
    EXPECT_EQ(mrb_integer(mrb_hash_get(mrb, third, mrb_symbol_value(mrb_intern_lit(mrb, "red")))), 8);

    // One view of the first buffer kept: that buffer stays, the other goes.
    Run("$kept = $a[5]; $a = $b = nil");
    // Only the kept view's entry and its buffer survive the collection.
    mrb_full_gc(mrb);
    EXPECT_EQ(owned_objects.size(), 1u);
    EXPECT_EQ(shared_buffers.size(), 1u);
    mrb_value red = Run("$kept.red = 99; $kept.red");
    EXPECT_EQ(mrb_integer(red), 99);

    mrb_gv_remove(mrb, mrb_intern_lit(mrb, "$kept"));
    mrb_gv_remove(mrb, mrb_intern_lit(mrb, "$image"));
    // With both globals gone, the last view's collection releases the remaining buffer.
    mrb_full_gc(mrb);
    EXPECT_TRUE(owned_objects.empty());
    EXPECT_TRUE(shared_buffers.empty());
}

}  // namespace
