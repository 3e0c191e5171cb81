#pragma once

#include <cstddef>

/// A function pointer of any signature. One registry slot takes the workers of every pixel depth;
/// remembering the signature makes a worker that does not fit the screen draw nothing.
class AnyWorker {
public:
    constexpr AnyWorker() = default;
    constexpr AnyWorker(std::nullptr_t) {}

    template <class... Args>
    AnyWorker(void (*function)(Args...))
        : m_function(reinterpret_cast<void (*)()>(function)),
          m_signature(&ms_signatureTag<void (*)(Args...)>) {}

    explicit operator bool() const { return m_function != nullptr; }

    /// Null when there is no function, or one of another type than `Pointer`.
    template <class Pointer>
    Pointer as() const {
        return m_signature == &ms_signatureTag<Pointer> ? reinterpret_cast<Pointer>(m_function)
                                                        : nullptr;
    }

    template <class Pointer, class... Args>
    void callAs(Args... args) const {
        if (const Pointer function = as<Pointer>()) {
            function(args...);
        }
    }

private:
    /// Only its address matters. It is writable so that no linker merges two of them.
    template <class Pointer>
    static inline char ms_signatureTag = 0;

    void (*m_function)() = nullptr;
    const char* m_signature = nullptr;
};
