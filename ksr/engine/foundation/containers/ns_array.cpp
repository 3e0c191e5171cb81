/*
 * Keeps a reference to each element from `addObject` until its removal. The factories return
 * autoreleased arrays filled through `initWithObjectscount`, or empty ones. Removal by value or
 * from the end comes down to `removeObjectAtIndex`, whose range check also absorbs the -1 of a
 * failed search or an empty array.
 */
#include "ksr/engine/foundation/containers/ns_array.h"

namespace {

constexpr size_t kInitialCapacity = 16;
constexpr int kNotFound = -1;

}  // namespace

NSArray* NSArray::array() {
    return autoreleased(new NSArray)->init();
}

NSArray* NSArray::arrayWithObject(NSObject* object) {
    return arrayWithObjectscount(&object, 1);
}

NSArray* NSArray::arrayWithObjectscount(NSObject* const* source, unsigned sourceCount) {
    return autoreleased(new NSArray)->initWithObjectscount(source, sourceCount);
}

NSArray* NSArray::arrayWithArray(const NSArray* source) {
    return autoreleased(new NSArray)->initWithArray(source);
}

NSArray* NSArray::init() {
    objects.reserve(kInitialCapacity);
    return this;
}

NSArray* NSArray::initWithArray(const NSArray* source) {
    return initWithObjectscount(source->objects.data(), source->count());
}

// Null entries are stored as well, so indexes match those of `source`.
NSArray* NSArray::initWithObjectscount(NSObject* const* source, unsigned sourceCount) {
    init();
    for (unsigned i = 0; i < sourceCount; ++i) {
        addObject(source[i]);
    }
    return this;
}

void NSArray::dealloc() {
    removeAllObjects();
    NSObject::dealloc();
}

// Null is never found, even where the array holds one.
int NSArray::indexOfObject(NSObject* object) const {
    for (int i = 0; object != nullptr && i < count(); ++i) {
        if (object->isEquals(objects[i])) {
            return i;
        }
    }
    return kNotFound;
}

bool NSArray::containsObject(NSObject* object) const {
    return indexOfObject(object) != kNotFound;
}

void NSArray::addObject(NSObject* object) {
    if (objects.size() == objects.capacity()) {
        // Doubles the room, from 16 to 32 to 64, whatever growth the vector itself would choose.
        objects.reserve(2 * objects.size());
    }
    objects.push_back(retained(object));
}

void NSArray::replaceObjectAtIndexWithObject(int index, NSObject* object) {
    if (holds(index)) {
        assignRetained(objects[index], object);
    }
}

void NSArray::removeObjectAtIndex(int index) {
    if (holds(index)) {
        NSObject* removed = objects[index];
        objects.erase(objects.begin() + index);
        // The element is out of the array before its release, which may run other code.
        releaseAndClear(removed);
    }
}

void NSArray::removeObject(NSObject* object) {
    removeObjectAtIndex(indexOfObject(object));
}

void NSArray::removeLastObject() {
    removeObjectAtIndex(count() - 1);
}

void NSArray::removeAllObjects() {
    for (int i = 0; i < count(); ++i) {
        releaseAndClear(objects[i]);
    }
    // The vector keeps its capacity for new elements.
    objects.clear();
}
