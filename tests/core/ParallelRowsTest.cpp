#include "core/ParallelRows.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/MemoryShortage.h"

TEST(ParallelRows, ReachesEveryRowOnceWhicheverThreadsStart) {
    for (const int height : {1, 3, 1001}) {
        std::vector<int> visits;
        FailEachAllocation({.prepare = [&] { visits.assign(height, 0); },
                            .work = [&] { ForEachRowInParallel(1 << 22, height, [&](int y) { ++visits[y]; }); },
                            .check = [&](bool) { EXPECT_THAT(visits, testing::Each(1)); }});
    }
}
