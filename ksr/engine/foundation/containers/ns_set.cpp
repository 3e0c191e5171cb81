/*
 * Builds a set on an array of its own, with elements in the order they were added. `addObject`
 * keeps out nulls and duplicates, and the set comparisons count on that. The initializers all pass
 * through `init`, which makes the array; the other methods can't be used before it. Membership is
 * a linear search, so comparing two sets costs the product of their sizes.
 */
#include "ksr/engine/foundation/containers/ns_set.h"

NSSet* NSSet::set() {
    return autoreleased(new NSSet)->init();
}

NSSet* NSSet::setWithObject(NSObject* object) {
    return setWithObjectscount(&object, 1);
}

NSSet* NSSet::setWithObjectscount(NSObject* const* source, unsigned sourceCount) {
    return autoreleased(new NSSet)->initWithObjectscount(source, sourceCount);
}

NSSet* NSSet::setWithArray(const NSArray* source) {
    return autoreleased(new NSSet)->initWithArray(source);
}

NSSet* NSSet::setWithSet(const NSSet* source) {
    return autoreleased(new NSSet)->initWithSet(source);
}

NSSet* NSSet::init() {
    objects = (new NSArray)->init();
    return this;
}

NSSet* NSSet::initWithObjectscount(NSObject* const* source, unsigned sourceCount) {
    return initWithArray(NSArray::arrayWithObjectscount(source, sourceCount));
}

NSSet* NSSet::initWithArray(const NSArray* source) {
    init();
    for (NSObject* object : source->each<NSObject>()) {
        addObject(object);
    }
    return this;
}

NSSet* NSSet::initWithSet(const NSSet* source) {
    return initWithArray(source->objects);
}

void NSSet::dealloc() {
    // `init` made the array without autoreleasing it, so this reference is the set's own.
    releaseAndClear(objects);
    NSObject::dealloc();
}

int NSSet::count() const {
    return objects->count();
}

// With no duplicates, equal counts and one subset test prove equality.
bool NSSet::isEqualToSet(const NSSet* other) const {
    return count() == other->count() && other->isSubsetOfSet(this);
}

// A copy, so changing it leaves the set alone.
NSArray* NSSet::allObjects() const {
    return NSArray::arrayWithArray(objects);
}

bool NSSet::containsObject(NSObject* object) const {
    return objects->containsObject(object);
}

bool NSSet::isSubsetOfSet(const NSSet* other) const {
    return countSharedWith(other) == count();
}

bool NSSet::intersectsSet(const NSSet* other) const {
    return countSharedWith(other) > 0;
}

// For {a, b} and {b, c} this is 1: they intersect, but neither is a subset. An empty set shares 0,
// which equals its count, so it is a subset of every set and intersects none.
int NSSet::countSharedWith(const NSSet* other) const {
    int shared = 0;
    for (NSObject* object : each<NSObject>()) {
        if (other->containsObject(object)) {
            ++shared;
        }
    }
    return shared;
}

void NSSet::removeAllObjects() {
    objects->removeAllObjects();
}

NSObject* NSSet::objectAtIndex(int index) const {
    return objects->objectAtIndex(index);
}

void NSSet::addObject(NSObject* object) {
    // The null test is needed because `containsObject` answers false for null.
    if (object != nullptr && !containsObject(object)) {
        objects->addObject(object);
    }
}

void NSSet::removeObject(NSObject* object) {
    objects->removeObject(object);
}
