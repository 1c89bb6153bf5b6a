// Memory a thread freed comes back to the system when the player hands it back, even where a
// block still in use keeps the arena from shrinking by itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "platform/system/FreeMemory.h"

namespace lumora {
namespace {

long ResidentKiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

TEST(FreeMemory, WhatAThreadFreedIsHandedBack) {
    constexpr int kBlocks = 48 * 1024;  // 48 MiB of small blocks, each below the mmap threshold
    std::unique_ptr<char[]> pinned;
    std::thread([&] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < kBlocks; ++i) {
            blocks.emplace_back(new char[1024]);
            std::fill_n(blocks.back().get(), 1024, static_cast<char>(i));
        }
        pinned = std::move(blocks.back());  // the newest block keeps the arena's top in use
    }).join();
    const long before = ResidentKiB();
    ASSERT_GT(before, 0);
    EXPECT_TRUE(ReleaseFreeMemory());
    const long after = ResidentKiB();
    EXPECT_LT(after, before - 32 * 1024) << "before " << before << " KiB, after " << after;
    EXPECT_EQ(pinned[0], static_cast<char>(kBlocks - 1));
}

}  // namespace
}  // namespace lumora
