// The reference-counted base of every engine and game object.
//
// An object is made in two steps, `new` and an `init...` call, and its creator owns the one
// reference. Static factories return autoreleased objects, which live until the pool drains unless
// someone retains them. Back-pointers and delegates are never retained.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

class NSObject {
public:
    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject() = default;

    /// Frees the object. An override releases what it holds, then calls its base's `dealloc`.
    virtual void dealloc();
    virtual NSObject* init();
    virtual NSObject* retain();
    virtual void release();
    virtual NSObject* autorelease();
    virtual bool isEquals(NSObject* other);
    virtual uint32_t hash();

    static void* operator new(size_t size);
    static void operator delete(void* block);

    int32_t refCount = 1;
};

/// `retain` that keeps the pointer's type and accepts null.
template <class T>
T* retained(T* object) {
    if (object != nullptr) {
        object->retain();
    }
    return object;
}

/// `autorelease` that keeps the pointer's type and accepts null.
template <class T>
T* autoreleased(T* object) {
    if (object != nullptr) {
        object->autorelease();
    }
    return object;
}

/// Gives up a member's reference, if it has one. The member is null before `dealloc` can run.
template <class T>
void releaseAndClear(T*& member) {
    if (T* held = std::exchange(member, nullptr)) {
        held->release();
    }
}

/// Makes a member hold `object`, which may be null or what it holds already.
template <class T, class U>
void assignRetained(T*& member, U* object) {
    T* previous = std::exchange(member, retained(object));
    releaseAndClear(previous);
}

/// Holds a reference for one scope, so that a callback cannot free what is being walked.
class KeepAlive {
public:
    explicit KeepAlive(NSObject* object) : m_object(retained(object)) {}
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;
    ~KeepAlive() { releaseAndClear(m_object); }

private:
    NSObject* m_object;
};
