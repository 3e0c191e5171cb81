#pragma once

#include <vector>

#include "hollin/gfx/source/reference.h"

/// A growing list of shared objects, each held once and released from the last to the first.
template <class T>
class CGxPointerArray {
public:
    ~CGxPointerArray() { Clear(); }

    /// Takes over the caller's hold.
    void Add(T* object) { m_objects.push_back(Ref<T>::Adopt(object)); }
    void Clear() {
        while (!m_objects.empty()) {
            m_objects.pop_back();
        }
    }

    int Count() const { return static_cast<int>(m_objects.size()); }
    /// Null when out of range.
    T* Get(int index) const {
        return index >= 0 && index < Count() ? m_objects[index].Get() : nullptr;
    }
    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    std::vector<Ref<T>> m_objects;
};
