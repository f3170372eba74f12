// The picture size a JPEG's header declares, read by libjpeg without decoding anything.

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>     // after cstdio: it uses size_t and FILE without including them

namespace {

struct Errors {
    jpeg_error_mgr manager;
    jmp_buf escape;
};

} // namespace

static void Fail(j_common_ptr info) { longjmp(((Errors *)info->err)->escape, 1); }
static void Quiet(j_common_ptr) {}

// Width and height from the header; false when there is no readable header.
bool DeclaredSize(const uint8_t *data, size_t size, long &width, long &height)
{
    jpeg_decompress_struct info;
    Errors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = Fail;
    errors.manager.output_message = Quiet;
    volatile bool read = false;
    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, data, (unsigned long)size);
        read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
        width = (long)info.image_width;
        height = (long)info.image_height;
    }
    jpeg_destroy_decompress(&info);
    return read;
}
