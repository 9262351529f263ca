// Replays every seed of one fuzzer through its own entry function, without libFuzzer, on whatever system
// the tests run. A seed that a DWG reader takes whole must be written back to its very bytes.

#include "support/WrittenBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

/// The fuzzer's entry function, which its own source defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// What the readers that took the present seed whole wrote back.
struct WrittenBack
{
    int count = 0;
    bool anyAlike = false;
} gSeed;

void NoteWrittenBack(std::span<const std::uint8_t> input, const KvDbMemoryDwgFiler::Bytes& written)
{
    ++gSeed.count;
    gSeed.anyAlike = gSeed.anyAlike || std::equal(input.begin(), input.end(), written.begin(), written.end());
}

// A fuzzer may hand a seed to several readers; the one whose record it is writes it back alike.
TEST(SeedReplay, EverySeedPassesAndTheReaderOfItsRecordWritesItBackAlike)
{
    gWrittenBack = NoteWrittenBack;
    int seeds = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(ZEL_SEED_FOLDER)) {
        const std::vector<std::uint8_t> seed = ReadFile(entry.path());
        gSeed = {};
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        EXPECT_TRUE(gSeed.count == 0 || gSeed.anyAlike) << entry.path().filename().string();
        ++seeds;
    }
    gWrittenBack = nullptr;
    EXPECT_GT(seeds, 0);
}

} // namespace
