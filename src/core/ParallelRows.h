// Shares the rows of a large image out among a few threads, for copies that the user waits for.
// Their time goes into touching fresh memory, which several processors do at once.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <thread>

// Calls work(row) for each row, in no particular order; it must not throw. Returns when all are done,
// and cannot fail: a share whose thread does not start is done by the caller.
template <class Work>
void ForEachRowInParallel(int width, int height, const Work& work) {
    constexpr int kMostShares = 4;
    constexpr int64_t kLeastPixelsPerShare = 1 << 20;
    const auto shares =
        static_cast<int>(std::clamp<int64_t>(int64_t{width} * height / kLeastPixelsPerShare, 1, kMostShares));
    const auto doShare = [&](int64_t share) {
        for (int64_t row = height * share / shares; row < height * (share + 1) / shares; ++row)
            work(static_cast<int>(row));
    };

    std::array<std::jthread, kMostShares> threads;
    for (int share = 1; share < shares; ++share) {
        try {
            threads[share] = std::jthread(doShare, share);
        } catch (const std::exception&) {
            doShare(share);
        }
    }
    doShare(0);
}
