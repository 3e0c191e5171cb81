#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "hollin/gfx/source/reference.h"

/// The decoded images, frames or animations of one manager, by index. The table is one holder of
/// every item in it, so an item that nobody else uses has a count of 0.
template <class Item>
class ItemTable {
public:
    ItemTable() = default;
    ItemTable(const ItemTable&) = delete;
    ItemTable& operator=(const ItemTable&) = delete;
    ~ItemTable() { Delete(); }

    /// Makes `count` empty entries. A table that already has entries is kept.
    void Create(int count) {
        if (m_items.empty() && count > 0) {
            m_items.resize(static_cast<size_t>(count));
        }
    }

    int Count() const { return static_cast<int>(m_items.size()); }
    bool InRange(int index) const { return index >= 0 && index < Count(); }
    /// Adds no hold. Null when the item is not loaded or the index is out of range.
    Item* Get(int index) const { return InRange(index) ? m_items[index] : nullptr; }
    Item** Data() { return m_items.data(); }

    /// The item with a hold for the caller. On a miss `decode()` makes it, or gives null.
    template <class Decode>
    Item* Load(int index, Decode decode) {
        if (!InRange(index)) {
            return nullptr;
        }
        if (m_items[index] == nullptr) {
            m_items[index] = decode();
        }
        return Ref<Item>::Retain(m_items[index]).Detach();
    }

    /// Calls the manager's `load(index)` for every entry and drops the hold that each call added.
    template <class LoadOne>
    Item** LoadAll(LoadOne load) {
        for (int index = 0; index < Count(); ++index) {
            Ref<Item>::Adopt(load(index)).Reset();
        }
        return Data();
    }

    /// Gives up one hold and clears the pointer. The last hold takes the item out of the table.
    void Release(Item** item) {
        Item* released = item != nullptr ? std::exchange(*item, nullptr) : nullptr;
        if (released == nullptr) {
            return;
        }
        if (released->GetRefCount() == 0) {
            Remove(released);
        }
        released->ReleaseRef();
    }

    /// `*items` is either this table, which stays as it is, or a `new[]` array of `Count()` held
    /// items, which are released and freed with it. The pointer is cleared.
    void ReleaseAll(Item*** items) {
        Item** array = items != nullptr ? std::exchange(*items, nullptr) : nullptr;
        if (array == nullptr || array == Data()) {
            return;
        }
        for (int index = 0; index < Count(); ++index) {
            Release(&array[index]);
        }
        delete[] array;
    }

    /// Deletes an item of this table whoever holds it. Any other item is left alone.
    void ForceDelete(Item** item) {
        Item* doomed = item != nullptr ? *item : nullptr;
        if (doomed != nullptr && Remove(doomed)) {
            *item = nullptr;
            doomed->ForceRelease();
        }
    }

    /// Empties every entry. With `force` the items are deleted whoever holds them.
    void Clear(bool force) {
        for (Item*& entry : m_items) {
            if (Item* item = std::exchange(entry, nullptr)) {
                force ? item->ForceRelease() : item->ReleaseRef();
            }
        }
    }

    void Delete() {
        Clear(false);
        m_items = std::vector<Item*>();
    }

private:
    bool Remove(const Item* item) {
        const auto entry = std::find(m_items.begin(), m_items.end(), item);
        if (entry == m_items.end()) {
            return false;
        }
        *entry = nullptr;
        return true;
    }

    std::vector<Item*> m_items;
};
