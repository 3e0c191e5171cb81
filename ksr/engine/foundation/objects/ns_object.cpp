/*
 * Counts references and destroys the object when none is left. The virtual `dealloc` chain ends
 * here in `delete this`, so nothing may touch the object afterwards.
 */
#include "ksr/engine/foundation/objects/ns_object.h"

#include "ksr/engine/foundation/objects/autorelease_pool.h"

void NSObject::dealloc() {
    delete this;
}

NSObject* NSObject::init() {
    return this;
}

NSObject* NSObject::retain() {
    ++refCount;
    return this;
}

void NSObject::release() {
    if (refCount > 0) {
        --refCount;
    }
    if (refCount == 0) {
        dealloc();
    }
}

NSObject* NSObject::autorelease() {
    return NSAutoReleasePool::addToAutorelease(this);
}

bool NSObject::isEquals(NSObject* other) {
    return other == this;
}

uint32_t NSObject::hash() {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this));
}

void* NSObject::operator new(size_t size) {
    // The empty parentheses zero the block before the constructor runs. It is a byte array, hence
    // the matching `delete[]` below.
    return new uint8_t[size]();
}

void NSObject::operator delete(void* block) {
    delete[] static_cast<uint8_t*>(block);
}
