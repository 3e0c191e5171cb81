/*
 * Keeps the releases that are due as a linked stack. Each entry is unlinked before its object is
 * released, so whatever that release adds lands on top and the same loop reaches it.
 */
#include "ksr/engine/foundation/objects/autorelease_pool.h"

#include <memory>

#include "ksr/engine/foundation/objects/ns_object.h"

namespace {

struct PendingRelease {
    NSObject* object;
    PendingRelease* older;
};

// A bare pointer needs no constructor, so it is ready before any static initialiser runs.
PendingRelease* s_newest = nullptr;

NSObject* takeNewest() {
    const std::unique_ptr<PendingRelease> entry(s_newest);
    s_newest = entry->older;
    return entry->object;
}

}  // namespace

NSObject* NSAutoReleasePool::addToAutorelease(NSObject* object) {
    // Adds no reference: the entry stands for one already held, and an object entered twice is
    // released twice.
    s_newest = new PendingRelease{object, s_newest};
    return object;
}

void NSAutoReleasePool::performAutorelease() {
    while (s_newest != nullptr) {
        NSObject* object = takeNewest();
        releaseAndClear(object);
    }
}

void NSAutoReleasePool::clearPool() {
    while (s_newest != nullptr) {
        takeNewest();
    }
}
