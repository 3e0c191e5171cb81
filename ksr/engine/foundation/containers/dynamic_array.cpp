/*
 * Stores objects in a vector whose size is the capacity, while `highestIndex` marks the end of the
 * part in use. Slots above that mark are always null, so growing, inserting and searching for a
 * free slot can rely on them. Growth goes through `setNewSize`, which adds the extra slots.
 */
#include "ksr/engine/foundation/containers/dynamic_array.h"

#include <algorithm>

namespace {

constexpr int kDefaultCapacity = 10;
constexpr int kDefaultOverRealloc = 10;

}  // namespace

DynamicArray* DynamicArray::init() {
    return initWithCapacityandOverReallocValue(kDefaultCapacity, kDefaultOverRealloc);
}

DynamicArray* DynamicArray::initWithCapacity(int slots) {
    removeAllObjects();
    overRealloc = 0;
    setNewSize(slots);
    return this;
}

// The extra slots are set last, so they don't count at first: the defaults give 10 slots, and the
// eleventh object grows that to 11 + 10 = 21.
DynamicArray* DynamicArray::initWithCapacityandOverReallocValue(int slots, int extraSlots) {
    initWithCapacity(slots);
    overRealloc = extraSlots;
    return this;
}

void DynamicArray::dealloc() {
    unsetAll();
    NSObject::dealloc();
}

void DynamicArray::setObjectAt(NSObject* object, int index) {
    if (index < 0) {
        return;
    }
    if (index >= capacity()) {
        setNewSize(index + 1);
    }
    // A null object raises the mark too: setting null at index 5 of an empty array makes the count
    // 6.
    highestIndex = std::max(highestIndex, index);
    assignRetained(objects[index], object);
}

int DynamicArray::addObject(NSObject* object) {
    const int index = count();
    setObjectAt(object, index);
    return index;
}

NSObject* DynamicArray::firstObject() const {
    return objectAtIndex(0);
}

NSObject* DynamicArray::lastObject() const {
    return objectAtIndex(highestIndex);
}

NSObject* DynamicArray::objectAtIndex(int index) const {
    return holds(index) ? objects[index] : nullptr;
}

void DynamicArray::unsetObjectAtIndex(int index) {
    if (holds(index)) {
        releaseAndClear(objects[index]);
    }
}

// Leaves `highestIndex`, and so the count, as it was; `removeAllObjects` resets it.
void DynamicArray::unsetAll() {
    for (int i = 0; i <= highestIndex; ++i) {
        unsetObjectAtIndex(i);
    }
}

void DynamicArray::insertObjectatIndex(NSObject* object, int index) {
    if (index < 0 || index > count()) {
        return;
    }
    if (count() >= capacity()) {
        setNewSize(capacity() + 1);
    }
    // The last slot is spare here, so dropping it keeps the capacity unchanged by the insertion.
    objects.pop_back();
    objects.insert(objects.begin() + index, retained(object));
    ++highestIndex;
}

void DynamicArray::removeObjectAtIndex(int index) {
    if (!holds(index)) {
        return;
    }
    NSObject* removed = objects[index];
    objects.erase(objects.begin() + index);
    objects.push_back(nullptr);
    --highestIndex;
    // Released last, when the array is consistent again, as the release may run other code.
    releaseAndClear(removed);
}

// An object not found gives -1, which is ignored. Null removes the first hole.
void DynamicArray::removeObject(NSObject* object) {
    removeObjectAtIndex(getObjectIndex(object));
}

void DynamicArray::removeAllObjects() {
    unsetAll();
    highestIndex = -1;
}

int DynamicArray::count() const {
    return highestIndex + 1;
}

int DynamicArray::capacity() const {
    return static_cast<int>(objects.size());
}

int DynamicArray::getFirstEmptyIndex() const {
    const int index = getObjectIndex(nullptr);
    return index != kNotFound ? index : capacity();
}

// Searches the spare slots too, which is how `getFirstEmptyIndex` finds one above the highest
// index.
int DynamicArray::getObjectIndex(const NSObject* object) const {
    const auto slot = std::find(objects.begin(), objects.end(), object);
    return slot != objects.end() ? static_cast<int>(slot - objects.begin()) : kNotFound;
}

void DynamicArray::setNewSize(int slots) {
    objects.resize(std::max(slots + overRealloc, count()));
}
