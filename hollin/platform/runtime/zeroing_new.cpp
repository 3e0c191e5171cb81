// The library's own allocation functions: blocks start out zero, and a lack of memory gives null.
// They work on the C heap, as those of the C++ runtime do, so either may free the other's blocks.
// The compiler takes a plain `new` to be never null: code that checks needs `new (std::nothrow)`.
#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    return std::calloc(size > 0 ? size : 1, 1);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
