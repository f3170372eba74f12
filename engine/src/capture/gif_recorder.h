// An animated GIF encoder for screen recordings (giflib): full-screen frames, each with its own
// palette of at most 256 colours, a fixed delay, looping forever. Pure: frames in, bytes out.
#pragma once

#include "engine.h"

#include <vector>

struct GifFileType;

class GifRecorder {
public:
    GifRecorder() = default;
    GifRecorder(const GifRecorder &) = delete;
    GifRecorder &operator=(const GifRecorder &) = delete;
    ~GifRecorder();

    // Starts a recording of width x height pixels; false when giflib refuses.
    bool Begin(int width, int height);
    // Appends one frame of width*height RGBA colours, top row first, shown for `delayCs`
    // hundredths of a second. Alpha is ignored.
    bool AddFrame(const Color *pixels, int delayCs);
    // Ends the recording and moves the file's bytes to `bytes`; false when nothing was recording.
    bool Finish(std::vector<unsigned char> &bytes);
    // Drops an unfinished recording.
    void Discard(void);

    bool Recording(void) const { return gif != nullptr; }
    int Width(void) const { return width; }
    int Height(void) const { return height; }

private:
    GifFileType *gif = nullptr;
    std::vector<unsigned char> output;
    std::vector<unsigned char> indices;
    int width = 0, height = 0;
    bool failed = false;

    static int Write(GifFileType *gif, const unsigned char *data, int size);
};
