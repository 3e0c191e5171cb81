#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// A growable array that counts in `int`. When full it grows to twice its capacity, or by one if
/// that is more. An array that owns what it points to holds `std::unique_ptr`s.
template <class T>
class CGsArray {
public:
    static constexpr int kDefaultCapacity = 8;

    CGsArray() : CGsArray(kDefaultCapacity) {}
    explicit CGsArray(int capacity) { ExtendCapacity(capacity); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetCapacity() const { return static_cast<int>(m_items.capacity()); }
    bool IsEmpty() const { return m_items.empty(); }

    /// Never shrinks the array.
    void ExtendCapacity(int capacity) {
        m_items.reserve(static_cast<size_t>(std::max(capacity, 0)));
    }

    /// False, changing nothing, unless `index` is from 0 to the count.
    bool Insert(int index, T item) {
        if (index < 0 || index > GetCount()) {
            return false;
        }
        if (GetCount() == GetCapacity()) {
            ExtendCapacity(std::max(2 * GetCapacity(), GetCount() + 1));
        }
        m_items.insert(m_items.begin() + index, std::move(item));
        return true;
    }

    void Add(T item) { Insert(GetCount(), std::move(item)); }

    /// Keeps the order of the rest. False when there is no such item.
    bool Remove(int index) {
        if (index < 0 || index >= GetCount()) {
            return false;
        }
        m_items.erase(m_items.begin() + index);
        return true;
    }

    /// Keeps the capacity.
    void Clear() { m_items.clear(); }

    T& operator[](int index) { return m_items[static_cast<size_t>(index)]; }
    const T& operator[](int index) const { return m_items[static_cast<size_t>(index)]; }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};
