// The floor every runner is measured against: a bare program that opens a 1280x720 SDL window
// with an OpenGL 3.3 core context and presents cleared frames, nothing else (no engine, no
// interpreter, no audio, no GL loader: the two GL calls come from SDL_GL_GetProcAddress).
//   floor [--first-frame]
//
// With --first-frame it presents one cleared frame, prints
// "floor N=0 first_frame_end=<Unix time, s>" and quits: start-up and peak RSS of the bare program.
// Otherwise it runs 661 cleared frames timed as the frame clock times a scene (update starts of
// frames 61 to 661) and prints "floor N=0 frames=600 mean_ms=..." like the scenes' result lines.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

typedef void (*ClearColorFunction)(float, float, float, float);
typedef void (*ClearFunction)(unsigned int);

} // namespace

static constexpr unsigned int COLOR_BUFFER_BIT = 0x00004000;

static double Seconds(Uint64 counter, Uint64 start)
{
    return (double)(counter - start)/(double)SDL_GetPerformanceFrequency();
}

static void PrintSummary(const std::vector<double> &starts)
{
    constexpr int WARM_UP = 60, MEASURED = 600;
    std::vector<double> intervals;
    for (int i = WARM_UP; i < WARM_UP + MEASURED; i++) intervals.push_back(starts[i + 1] - starts[i]);
    double sum = 0.0;
    for (double t : intervals) sum += t;
    std::sort(intervals.begin(), intervals.end());
    const double mean = sum/MEASURED;
    const double median = (intervals[MEASURED/2 - 1] + intervals[MEASURED/2])/2;
    const double p95 = intervals[(MEASURED*95 + 99)/100 - 1];
    printf("floor N=0 frames=%d mean_ms=%.3f median_ms=%.3f fps=%.1f p95_ms=%.3f min_ms=%.3f max_ms=%.3f drawcalls=0\n",
           MEASURED, mean*1000.0, median*1000.0, 1.0/mean, p95*1000.0, intervals.front()*1000.0,
           intervals.back()*1000.0);
}

int main(int argc, char **argv)
{
    const bool firstFrame = argc > 1 && strcmp(argv[1], "--first-frame") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window *window = SDL_CreateWindow("bench floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    auto clearColor = (ClearColorFunction)SDL_GL_GetProcAddress("glClearColor");
    auto clear = (ClearFunction)SDL_GL_GetProcAddress("glClear");
    clearColor(0.0f, 0.0f, 0.0f, 1.0f);

    const Uint64 start = SDL_GetPerformanceCounter();
    std::vector<double> starts;
    for (int frame = 1; frame <= 661; frame++) {
        starts.push_back(Seconds(SDL_GetPerformanceCounter(), start));
        if (frame == 661) {
            PrintSummary(starts);
            break;
        }
        clear(COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        if (firstFrame) {
            timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            printf("floor N=0 first_frame_end=%lld.%06ld\n", (long long)now.tv_sec, now.tv_nsec/1000);
            break;
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
