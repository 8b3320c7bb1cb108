#include "core/ProgressRange.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Clock.h"

namespace {

class ProgressRange : public testing::Test {
protected:
    ProgressRange() {
        s_now = 0;
        SetClockSource([] { return s_now; });
        m_root.SetOwner(this);
        m_root.SetUpdateCallback([](CProgressRange& range, double) {
            Test(range).m_percents.push_back(range.Percent());
            return Test(range).m_stop;
        });
        m_root.SetAbortCallback([](CProgressRange& range, double) {
            ++Test(range).m_polls;
            return Test(range).m_stop;
        });
    }
    ~ProgressRange() override { SetClockSource(nullptr); }

    static ProgressRange& Test(const CProgressRange& range) { return *static_cast<ProgressRange*>(range.Owner()); }
    static bool ReportAfter(double seconds, CProgressRange& range, int position) {
        s_now += seconds;
        return range.Report(position);
    }

    static inline double s_now;
    CProgressRange m_root;
    std::vector<int> m_percents;
    int m_polls = 0;
    bool m_stop = false;
};

} // namespace

TEST_F(ProgressRange, NestedPhasesAddUp) {
    m_root.SetStepCount(3);
    for (int phase = 0; phase < 3; ++phase) {
        CProgressRange child(&m_root);
        child.SetStepLength(10);
        ReportAfter(1, child, 5);
        ReportAfter(1, child, 10);
    }
    EXPECT_EQ(m_percents, (std::vector{16, 33, 49, 66, 82, 99}));
    EXPECT_EQ(m_root.Percent(), 100);
}

TEST_F(ProgressRange, ReportsAtMostFiveTimesASecondAndPollsWhenNothingChanged) {
    ReportAfter(1, m_root, 10);
    m_stop = true;
    EXPECT_FALSE(ReportAfter(0.125, m_root, 50));
    EXPECT_TRUE(ReportAfter(0.125, m_root, 10));
    EXPECT_EQ(m_polls, 1);
    EXPECT_TRUE(ReportAfter(1, m_root, 20));
    m_root.SetCancellable(false);
    EXPECT_FALSE(ReportAfter(1, m_root, 30));
    EXPECT_EQ(m_percents, (std::vector{10, 20, 30}));
}

TEST_F(ProgressRange, CountsThePixelsOfALargePhoto) {
    m_root.SetStepLength(100'000'000);
    ReportAfter(1, m_root, 75'000'000);
    EXPECT_EQ(m_percents, std::vector{75});
    m_root.SetStepLength(0);
    EXPECT_EQ(m_root.Percent(), 0);
}
