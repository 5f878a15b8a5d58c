/*
 * Builds one sequence of ints, then builds changed copies with the first as their predecessor, and
 * checks which chunks the two hold in common. Sharing is decided by position: a chunk is reused
 * when the same items stand at the same indexes. Each case also reads its items back, by index and
 * through forEach, so that sharing cannot hide a wrong value.
 */
#include "platform/SharedChunks.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using TInts = TSharedChunks<int>;
constexpr std::size_t kChunk = TInts::kChunkSize;

std::vector<int> countingUpTo(std::size_t n)
{
    std::vector<int> items(n);
    for (std::size_t i = 0; i < n; ++i)
        items[i] = int(i);
    return items;
}

bool sameInt(int a, int b)
{
    return a == b;
}

// A sequence made after a change shares every chunk of the earlier one whose items stayed, and
// reads back exactly its own items.
TEST(SharedChunks, SharesTheChunksThatStayedTheSame)
{
    // Two full chunks plus ten items, so the last chunk is only partly filled.
    const std::vector<int> before = countingUpTo(2 * kChunk + 10);
    const TInts earlier(before, nullptr, sameInt);

    struct Case {
        const char* name;
        std::vector<int> items;
        std::vector<bool> sharedChunks;
    };
    std::vector<int> middleChanged = before;
    middleChanged[kChunk + 3] = -1;
    std::vector<int> appended = before;
    appended.push_back(-1);
    std::vector<int> shortened = before;
    // Leaves one item in the second chunk. That item is unchanged, yet the chunk is not shared,
    // because the earlier one holds more items.
    shortened.resize(kChunk + 1);
    std::vector<int> firstRemoved(before.begin() + 1, before.end());
    const std::vector<Case> cases = {
        {"unchanged", before, {true, true, true}},
        {"one item in the middle", middleChanged, {true, false, true}},
        {"one appended", appended, {true, true, false}},
        {"cut short", shortened, {true, false}},
        {"first removed: every later item moved", firstRemoved, {false, false, false}},
    };
    for (const Case& c : cases) {
        const TInts later(c.items, &earlier, sameInt);
        ASSERT_EQ(later.size(), c.items.size()) << c.name;
        for (std::size_t i = 0; i < c.items.size(); ++i)
            ASSERT_EQ(later[i], c.items[i]) << c.name << " item " << i;
        // Asks about the first index of each chunk, which stands for the whole chunk.
        for (std::size_t chunk = 0; chunk < c.sharedChunks.size(); ++chunk)
            EXPECT_EQ(later.sharesItemWith(earlier, chunk * kChunk), c.sharedChunks[chunk])
                << c.name << " chunk " << chunk;
        std::vector<int> read;
        later.forEach([&read](int item) { read.push_back(item); });
        EXPECT_EQ(read, c.items) << c.name;
    }
    EXPECT_TRUE(TInts({}, &earlier, sameInt).empty());
}

} // namespace
