// An animated GIF encoder for screen recordings (giflib): full-screen frames, each with its own
// palette of at most 256 colours, a fixed delay, looping forever. Pure: frames in, bytes out to
// a sink as they are encoded, so a long recording never piles up in memory.
#pragma once

#include "engine.h"

#include <cstddef>
#include <functional>
#include <vector>

struct GifFileType;

class GifRecorder {
public:
    GifRecorder() = default;
    GifRecorder(const GifRecorder &) = delete;
    GifRecorder &operator=(const GifRecorder &) = delete;
    ~GifRecorder();

    // Receives the encoded bytes in order; answers false when it could not take them.
    using Sink = std::function<bool(const unsigned char *data, size_t size)>;

    // Starts a recording of width x height pixels whose bytes go to `sink`; false when giflib
    // refuses or the sink fails.
    bool Begin(int width, int height, Sink sink);
    // Appends one frame of width*height RGBA colours, top row first, shown for `delayCs`
    // hundredths of a second. Alpha is ignored.
    bool AddFrame(const Color *pixels, int delayCs);
    // Ends the recording with the GIF trailer; false when nothing was recording or any byte did
    // not reach the sink.
    bool Finish(void);
    // Stops without the trailer (what the sink holds is then no complete GIF).
    void Discard(void);

    bool Recording(void) const { return gif != nullptr; }
    int Width(void) const { return width; }
    int Height(void) const { return height; }

private:
    GifFileType *gif = nullptr;
    Sink sink;
    std::vector<unsigned char> indices;
    int width = 0, height = 0;
    bool failed = false;

    static int Write(GifFileType *gif, const unsigned char *data, int size);
};
