/*
 * Wraps a vector of owned shapes so that loops and algorithms see plain pointers to const shapes,
 * while ownership stays with the vector. The range and its iterators only refer to that vector:
 * they copy nothing and see its current content.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// A forward declaration is enough, since shapes are only passed on by pointer here and never
// destroyed or looked into.
class TKV_Path;

// The shapes of a drawing in drawing order, handed out read-only: a drawing seen through a const
// reference lends no shape for changing.
class TConstShapeRange {
    using TOwned = std::vector<std::unique_ptr<TKV_Path>>;

  public:
    // Dereferencing yields the pointer by value, not a reference to the stored unique_ptr, so
    // nobody can reset or move it. Iterators may be compared or subtracted only within one vector,
    // and they become invalid when it reallocates.
    class iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = const TKV_Path*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = const TKV_Path*;

        iterator() = default;
        explicit iterator(TOwned::const_iterator at) : FAt(at) {}
        const TKV_Path* operator*() const { return FAt->get(); }
        const TKV_Path* operator[](difference_type n) const { return FAt[n].get(); }
        iterator& operator++()
        {
            ++FAt;
            return *this;
        }
        iterator operator++(int) { return iterator(FAt++); }
        iterator& operator--()
        {
            --FAt;
            return *this;
        }
        iterator operator--(int) { return iterator(FAt--); }
        iterator& operator+=(difference_type n)
        {
            FAt += n;
            return *this;
        }
        iterator& operator-=(difference_type n)
        {
            FAt -= n;
            return *this;
        }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b)
        {
            return a.FAt - b.FAt;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.FAt == b.FAt; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return a.FAt <=> b.FAt; }

      private:
        TOwned::const_iterator FAt;
    };
    using const_iterator = iterator;
    using value_type = const TKV_Path*;

    // Keeps the vector's address, so the vector must outlive the range and must not be a
    // temporary.
    explicit TConstShapeRange(const TOwned& shapes) : FShapes(&shapes) {}
    iterator begin() const { return iterator(FShapes->begin()); }
    iterator end() const { return iterator(FShapes->end()); }
    std::size_t size() const { return FShapes->size(); }
    bool empty() const { return FShapes->empty(); }
    // The index is not checked, and front and back need a range that is not empty.
    const TKV_Path* operator[](std::size_t index) const { return (*FShapes)[index].get(); }
    const TKV_Path* front() const { return FShapes->front().get(); }
    const TKV_Path* back() const { return FShapes->back().get(); }

  private:
    const TOwned* FShapes;
};
