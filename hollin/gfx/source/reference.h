// Shared ownership in the sprite library.
#pragma once

#include <cstdint>
#include <utility>

/// Base of every shared object. The count is the number of holders beyond the first.
class CGxReference {
public:
    CGxReference() = default;
    CGxReference(const CGxReference&) = delete;
    CGxReference& operator=(const CGxReference&) = delete;
    virtual ~CGxReference() = default;

    /// Frees the contents and leaves the object empty.
    virtual void ForceDelete() {}

    void AddRef();
    /// Gives up one hold; the last one deletes the object.
    void ReleaseRef();
    /// Deletes the object whoever else holds it.
    void ForceRelease();

    int GetRefCount() const { return m_refCount; }

private:
    int16_t m_refCount = 0;  ///< Negative once it has overflowed: the object then lives for good.
};

/// One hold on a shared object, given up when the holder dies or is assigned to.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const Ref& other) : Ref(Retain(other.m_object)) {}
    Ref(Ref&& other) noexcept : m_object(other.Detach()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() { Reset(); }

    /// Takes over the caller's hold: that on a new object, or the one a `Load...` call added.
    static Ref Adopt(T* object) { return Ref(object); }
    /// Becomes a further holder.
    static Ref Retain(T* object) {
        if (object != nullptr) {
            object->AddRef();
        }
        return Ref(object);
    }

    void Reset() {
        if (T* object = Detach()) {
            object->ReleaseRef();
        }
    }
    /// Passes the hold on to the caller.
    T* Detach() { return std::exchange(m_object, nullptr); }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    explicit Ref(T* object) : m_object(object) {}

    T* m_object = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}
