// Numbers that stand for objects on the Java side, where no pointer may go.
#pragma once

#include <cstdint>
#include <map>

/// A handle is never 0 and never reused, so a stale or invented one finds nothing.
template <class T>
class HandleTable {
public:
    int32_t add(T* object) {
        m_objects[++m_lastHandle] = object;
        return m_lastHandle;
    }

    void remove(int32_t handle) { m_objects.erase(handle); }

    T* find(int32_t handle) const {
        const auto entry = m_objects.find(handle);
        return entry != m_objects.end() ? entry->second : nullptr;
    }

private:
    std::map<int32_t, T*> m_objects;
    int32_t m_lastHandle = 0;
};
