// The statistics of a timed run, shared by the twins' frame clock and the floor program (which
// links nothing but SDL): frames 1 to 60 warm up, and the 600 intervals between the update
// starts of frames 61 to 661 are measured.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

constexpr int FRAME_STATS_WARM_UP = 60;
constexpr int FRAME_STATS_MEASURED = 600;
constexpr int FRAME_STATS_LAST_FRAME = FRAME_STATS_WARM_UP + FRAME_STATS_MEASURED + 1;

// "frames=600 mean_ms=... median_ms=... fps=... p95_ms=... min_ms=... max_ms=..." from the start
// times (seconds) of at least FRAME_STATS_LAST_FRAME frames.
inline std::string FrameStatsFields(const std::vector<double> &starts)
{
    std::vector<double> intervals;
    for (int i = FRAME_STATS_WARM_UP; i < FRAME_STATS_WARM_UP + FRAME_STATS_MEASURED; i++) {
        intervals.push_back(starts[i + 1] - starts[i]);
    }
    double sum = 0.0;
    for (double t : intervals) sum += t;
    std::sort(intervals.begin(), intervals.end());
    const double mean = sum/FRAME_STATS_MEASURED;
    const double median = (intervals[FRAME_STATS_MEASURED/2 - 1] + intervals[FRAME_STATS_MEASURED/2])/2;
    const double p95 = intervals[(FRAME_STATS_MEASURED*95 + 99)/100 - 1];
    char fields[256];
    snprintf(fields, sizeof fields, "frames=%d mean_ms=%.3f median_ms=%.3f fps=%.1f p95_ms=%.3f min_ms=%.3f max_ms=%.3f",
             FRAME_STATS_MEASURED, mean*1000.0, median*1000.0, 1.0/mean, p95*1000.0, intervals.front()*1000.0,
             intervals.back()*1000.0);
    return fields;
}
