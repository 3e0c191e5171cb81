// The store of loaded resources and the load queue.
#include "ksr/engine/resources/resource_mgr.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/containers/ns_number.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/resources/localized_strings.h"
#include "ksr/engine/scene/layout/element_factory.h"

namespace {

// At one resource per tick, this allows at most about 20 loads a second.
constexpr float kSecondsPerResource = 0.05f;
constexpr int kAllLoadedPercent = 100;
constexpr int kStringIndexMask = (1 << kStringIndexBits) - 1;

}  // namespace

ResourceMgr* ResourceMgr::init() {
    Timer::init();
    resources = (new DynamicArray)->init();
    loadQueue = (new DynamicArray)->init();
    elementFactory = (new ElementFactory)->init();
    setTimerInterval(kSecondsPerResource);
    return this;
}

void ResourceMgr::dealloc() {
    releaseAndClear(elementFactory);
    releaseAndClear(loadQueue);
    releaseAndClear(resources);
    Timer::dealloc();
}

// Rows are read through this pointer on later calls, so the table must outlive its use here.
void ResourceMgr::setResList(const ResEntry* table, int rowCount) {
    resList = table;
    m_rowCount = rowCount;
}

// Until a table is set the row count is 0, so every id gives null.
const ResEntry* ResourceMgr::rowOf(int id) const {
    return id >= 0 && id < m_rowCount ? &resList[id] : nullptr;
}

NSString* ResourceMgr::getPathFromResourceID(int id) const {
    const ResEntry* row = rowOf(id);
    return row != nullptr ? row->path : nullptr;
}

// When two rows share a path, the lower id wins.
int ResourceMgr::getResourceIDFromPath(NSString* path) {
    for (int id = 0; id < m_rowCount; ++id) {
        if (stringsEqual(resList[id].path, path)) {
            return id;
        }
    }
    return kNoResource;
}

// The store grows as ids are loaded and can be shorter than the table, so an id past its end
// counts as not loaded.
bool ResourceMgr::hasResource(int id) {
    return id < resources->count() && getResource(id) != nullptr;
}

NSObject* ResourceMgr::getResource(int id) {
    return resources->objectAtIndex(id);
}

NSString* ResourceMgr::getString(int stringId) {
    // The high bits hold the resource id and the low 16 the index: 196615 is 3 << 16 | 7, so
    // string 7 of resource 3.
    Strings* strings = getResourceAs<Strings>(stringId >> kStringIndexBits);
    return strings != nullptr ? strings->getString(stringId & kStringIndexMask) : nullptr;
}

NSObject* ResourceMgr::loadResource(int id) {
    const ResEntry* row = rowOf(id);
    if (row == nullptr) {
        return nullptr;
    }
    NSObject* resource = loadRow(*row, id);
    // A failed load is stored as well, so a null result also replaces what the slot held before.
    // An id without a row has already returned and leaves the store alone.
    resources->setObjectAt(resource, id);
    return resource;
}

void ResourceMgr::freeResource(int id) {
    if (hasResource(id)) {
        resources->unsetObjectAtIndex(id);
    }
}

void ResourceMgr::loadPack(const int* ids) {
    for (; *ids != kEndOfPack; ++ids) {
        // This looks at the store and not at the queue, so an unloaded id that is listed twice is
        // queued twice.
        if (!hasResource(*ids)) {
            addResourceToLoadQueue(*ids);
        }
    }
}

void ResourceMgr::freePack(const int* ids) {
    // A pack carries no length, so its end is found first and the ids are then freed backwards:
    // {4, 9, kEndOfPack} frees 9, then 4.
    const int* end = ids;
    while (*end != kEndOfPack) {
        ++end;
    }
    while (end != ids) {
        if (const int id = *--end; hasResource(id)) {
            freeResource(id);
        }
    }
}

void ResourceMgr::initLoading() {
    loadQueue->removeAllObjects();
    queuedCount = 0;
    loadedCount = 0;
    stopTimer();
}

void ResourceMgr::addResourceToLoadQueue(int id) {
    // The count doubles as the next free position, which keeps the queue free of gaps.
    loadQueue->setObjectAt(NSNumber::numberWithInt(id), queuedCount++);
}

int ResourceMgr::queuedIdAt(int position) const {
    return loadQueue->at<NSNumber>(position)->intValue();
}

void ResourceMgr::startLoading() {
    startTimer();
}

void ResourceMgr::loadImmediately() {
    for (int position = 0; position < queuedCount; ++position) {
        // A failure is skipped here, not tried again. After initLoading, one failure among four
        // leaves getPercentLoaded at 75.
        if (loadResource(queuedIdAt(position)) != nullptr) {
            ++loadedCount;
        }
    }
}

void ResourceMgr::update() {
    if (loadedCount < queuedCount) {
        const int id = queuedIdAt(loadedCount);
        if (loadResource(id) == nullptr) {
            return;
        }
        // Counted before the delegate is told, so a percentage read in resourceLoaded includes
        // this resource.
        ++loadedCount;
        if (delegate != nullptr) {
            delegate->resourceLoaded(id);
        }
    }
    // Tested after the load, so the last resource finishes the batch on its own tick, and an empty
    // queue finishes on the first one.
    if (loadedCount >= queuedCount) {
        if (delegate != nullptr) {
            delegate->allResourcesLoaded();
        }
        stopTimer();
    }
}

bool ResourceMgr::isBusy() {
    return isTimerStarted();
}

int ResourceMgr::getPercentLoaded() {
    // Multiplying first keeps the integer division useful: 1 of 3 gives 33. An empty queue counts
    // as complete, which also avoids dividing by zero.
    return queuedCount == 0 ? kAllLoadedPercent : loadedCount * kAllLoadedPercent / queuedCount;
}
