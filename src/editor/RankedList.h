#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// Entries that the subsystems contribute to one of the editor's dispatchers (gesture sources,
// click and wheel handlers, banners, paint steps), kept in the order of their rank; entries of
// equal rank stay in the order they were added.
template <class T> class TRankedList {
  public:
    void add(int rank, T item)
    {
        const auto at = std::upper_bound(FItems.begin(), FItems.end(), rank,
                                         [](int r, const TEntry& e) { return r < e.rank; });
        FItems.insert(at, TEntry{rank, std::move(item)});
    }

    // Calls `f` on each entry in rank order until it returns true; true when one did.
    template <class F> bool firstThat(F&& f) const
    {
        for (const TEntry& entry : FItems) {
            if (f(entry.item))
                return true;
        }
        return false;
    }
    template <class F> void forEach(F&& f) const
    {
        for (const TEntry& entry : FItems)
            f(entry.item);
    }
    // Calls `f(rank, item)` on each entry in rank order.
    template <class F> void forEachRanked(F&& f) const
    {
        for (const TEntry& entry : FItems)
            f(entry.rank, entry.item);
    }
    bool empty() const { return FItems.empty(); }

  private:
    struct TEntry {
        int rank;
        T item;
    };
    std::vector<TEntry> FItems;
};
