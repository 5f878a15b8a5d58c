#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

// An unchanging sequence kept as chunks that are themselves unchanging and shared: a sequence
// made after a few items of a long one changed takes over every chunk of the earlier sequence
// whose items are still the same, so that keeping many such sequences costs the chunks that
// changed, not the whole length each time.
template <typename T> class TSharedChunks {
  public:
    static constexpr std::size_t kChunkSize = 256;
    using TChunk = std::vector<T>;

    TSharedChunks() = default;

    // The items in chunks. A chunk of `earlier` at the same place whose items `same(a, b)` finds
    // equal one by one is shared instead of copied; `earlier` may be null.
    template <typename Same>
    TSharedChunks(const std::vector<T>& items, const TSharedChunks* earlier, Same same)
        : TSharedChunks(
              items.size(), [&items](std::size_t i) -> const T& { return items[i]; }, earlier,
              same)
    {
    }

    // The same for `size` items that `itemAt(i)` lends by reference, so that items taken over
    // with a chunk are never copied.
    template <typename ItemAt, typename Same>
    TSharedChunks(std::size_t size, ItemAt itemAt, const TSharedChunks* earlier, Same same)
        : FSize(size)
    {
        FChunks.reserve((size + kChunkSize - 1) / kChunkSize);
        for (std::size_t start = 0; start < size; start += kChunkSize) {
            const std::size_t count = std::min(kChunkSize, size - start);
            const std::size_t index = start / kChunkSize;
            if (earlier && index < earlier->FChunks.size() &&
                sameItems(*earlier->FChunks[index], itemAt, start, count, same)) {
                FChunks.push_back(earlier->FChunks[index]);
                continue;
            }
            auto chunk = std::make_shared<TChunk>();
            chunk->reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                chunk->push_back(itemAt(start + i));
            FChunks.push_back(std::move(chunk));
        }
    }

    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    const T& operator[](std::size_t index) const
    {
        return (*FChunks[index / kChunkSize])[index % kChunkSize];
    }
    // Calls f with every item in order.
    template <typename F> void forEach(F&& f) const
    {
        for (const auto& chunk : FChunks)
            for (const T& item : *chunk)
                f(item);
    }
    // Whether the item at index lies in a chunk that the other sequence shares.
    bool sharesItemWith(const TSharedChunks& other, std::size_t index) const
    {
        const std::size_t chunk = index / kChunkSize;
        return chunk < FChunks.size() && chunk < other.FChunks.size() &&
               FChunks[chunk] == other.FChunks[chunk];
    }

  private:
    template <typename ItemAt, typename Same>
    static bool sameItems(const TChunk& chunk, ItemAt& itemAt, std::size_t start,
                          std::size_t count, Same& same)
    {
        if (chunk.size() != count)
            return false;
        for (std::size_t i = 0; i < count; ++i)
            if (!same(chunk[i], itemAt(start + i)))
                return false;
        return true;
    }

    std::vector<std::shared_ptr<const TChunk>> FChunks;
    std::size_t FSize = 0;
};
