#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

/// An array of value-initialised items; null when the count is negative or memory runs out.
template <class T>
std::unique_ptr<T[]> tryAllocate(int64_t count) {
    if (count < 0 || count > INT32_MAX / static_cast<int64_t>(sizeof(T))) {
        return nullptr;
    }
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<size_t>(count)]());
}
