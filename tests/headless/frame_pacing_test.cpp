// Frame pacing on the null platform's clock: with a target frame rate, frames end on a grid of
// absolute deadlines; a slow frame is caught up a little at a time, a long stall starts a new
// grid; the frame time and FPS report what the clock saw.

#include "null_window.h"
#include "engine_host.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double TARGET = 1.0/60.0;
constexpr double WORK = 0.002;              // each frame's own work
constexpr double READ_STEP = 1e-6;          // lets the last millisecond's spin reach its moment

class FramePacing : public NullWindow {
protected:
    void SetUp() override
    {
        NullWindow::SetUp();
        NullSetReadStep(READ_STEP);
        SetTargetFPS(60);
    }

    // Runs frames of the given work and answers the clock after each
    static std::vector<double> Frames(int count, double work = WORK)
    {
        std::vector<double> ends;
        for (int i = 0; i < count; i++) {
            Frame({}, work);
            ends.push_back(GetTime());
        }
        return ends;
    }

    // Where `time` lies on the grid that starts at `origin`, in frames
    static double GridPosition(double time, double origin) { return (time - origin)/TARGET; }
};

TEST_F(FramePacing, SleepsWakeOneMillisecondBeforeEachSixtiethAndFramesEndOnIt)
{
    NullClearSleeps();
    std::vector<double> ends = Frames(120);
    const std::vector<NullSleep> &sleeps = NullSleeps();
    ASSERT_EQ(sleeps.size(), 120u);

    // The first deadline is one target after the frame started (the window opened at 0)
    double origin = sleeps[0].start + sleeps[0].seconds + 0.001 - TARGET;
    EXPECT_NEAR(origin, 0.0, 1e-5);
    for (size_t i = 0; i < sleeps.size(); i++) {
        double wake = sleeps[i].start + sleeps[i].seconds;
        EXPECT_NEAR(GridPosition(wake + 0.001, origin), (double)(i + 1), 1e-9) << "sleep " << i;
        // The spin ends the frame at its deadline, a read step or two later
        EXPECT_NEAR(GridPosition(ends[i], origin), (double)(i + 1), 3*READ_STEP/TARGET) << "frame " << i;
        EXPECT_NEAR(sleeps[i].seconds, TARGET - WORK - 0.001, 1e-5) << "sleep " << i;
    }
    EXPECT_NEAR(GetFrameTime(), TARGET, 1e-5);
}

TEST_F(FramePacing, LateWakeUpsWithinTheSpinStayOnTheGrid)
{
    NullSetSleepLateness(0.0008);
    std::vector<double> ends = Frames(30);
    for (size_t i = 1; i < ends.size(); i++) {
        EXPECT_NEAR(ends[i] - ends[i - 1], TARGET, 3*READ_STEP) << "frame " << i;
    }
}

TEST_F(FramePacing, ASlowFrameIsCaughtUpAFiftiethOfATargetPerFrame)
{
    std::vector<double> before = Frames(10);
    double origin = before.back() - 10*TARGET;
    const double over = 0.0045;                 // 13.5 fiftieths of the target
    Frames(1, TARGET + over);
    std::vector<double> after = Frames(20);

    // Each later frame ends on the grid, behind it by what is left to catch up: the lag
    // shrinks by 2 % of the target per frame (13 whole steps and a half one), then stays 0
    double lag = over;
    for (size_t i = 0; i < after.size(); i++) {
        lag = std::max(0.0, lag - 0.02*TARGET);
        double expected = origin + (double)(12 + i)*TARGET + lag;
        // Catching up, a frame is measured from its own start, which the clock's read steps
        // (a few per frame) have moved on a little
        EXPECT_NEAR(after[i], expected, 1e-5 + (double)(i + 1)*3*READ_STEP) << "frame " << i << " after the slow one";
        double length = after[i] - (i == 0 ? origin + 11*TARGET + over : after[i - 1]);
        EXPECT_GE(length, 0.98*TARGET - 1e-5) << "frame " << i << " shortened by more than 2 %";
    }
    EXPECT_EQ(lag, 0.0);
}

TEST_F(FramePacing, AStallOfMoreThanATenthOfASecondStartsANewGrid)
{
    std::vector<double> before = Frames(5);
    double origin = before.back() - 5*TARGET;
    Frames(1, 0.507);
    double stallEnd = GetTime();
    std::vector<double> after = Frames(5);
    for (size_t i = 0; i < after.size(); i++) {
        EXPECT_NEAR(after[i] - stallEnd, (double)(i + 1)*TARGET, 5*READ_STEP) << "frame " << i;
    }
    double offGrid = GridPosition(after.back(), origin);
    EXPECT_GT(std::fabs(offGrid - std::round(offGrid)), 0.01);     // not the old grid
}

TEST_F(FramePacing, FrameTimeAndFpsFollowTheTarget)
{
    for (int i = 0; i < 100; i++) {
        Frame({}, WORK);
        GetFPS();       // FPS is sampled when asked, at most once per sixtieth of a second
    }
    EXPECT_NEAR(GetFrameTime(), TARGET, 1e-5);
    EXPECT_EQ(GetFPS(), 60);

    SetTargetFPS(30);
    for (int i = 0; i < 40; i++) {
        Frame({}, WORK);
        GetFPS();
    }
    EXPECT_NEAR(GetFrameTime(), 1.0/30.0, 1e-5);
    EXPECT_EQ(GetFPS(), 30);
}

// A kept window's next run restarts the clock: FPS goes on sampling from the new clock's start
TEST_F(FramePacing, FpsFollowsTheTargetAfterAKeptWindowRestartsTheClock)
{
    NullAdvanceTime(10.0);
    for (int i = 0; i < 100; i++) {
        Frame({}, WORK);
        GetFPS();
    }
    EXPECT_EQ(GetFPS(), 60);

    SetWindowKeptOpen(true);
    CloseWindow();
    InitWindow(WIDTH, HEIGHT, "null window");       // the same window, its clock back at 0
    SetWindowKeptOpen(false);
    ASSERT_LT(GetTime(), 1.0);
    SetTargetFPS(30);
    for (int i = 0; i < 100; i++) {
        Frame({}, WORK);
        GetFPS();
    }
    EXPECT_EQ(GetFPS(), 30);
}

TEST_F(FramePacing, WithoutATargetNothingSleepsAndTheFrameTimeIsTheWork)
{
    SetTargetFPS(0);
    NullSetReadStep(0.0);
    NullClearSleeps();
    NullSetTime(2.0);
    Frame({}, 0.005);
    Frame({}, 0.005);
    EXPECT_TRUE(NullSleeps().empty());
    EXPECT_FLOAT_EQ(GetFrameTime(), 0.005f);
    EXPECT_DOUBLE_EQ(GetTime(), 2.010);
    Frame({}, 0.0);
    EXPECT_EQ(GetFrameTime(), 0.0f);
    EXPECT_EQ(GetFPS(), 0);
}

} // namespace
