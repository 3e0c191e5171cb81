/*
 * Queues packs on the application's shared resource manager for one listener at a time.
 */
#include "ksr/game/shell/screens/pack_loading.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/resources/resource_mgr.h"

void startLoadingPacks(std::initializer_list<const int*> packs, ResourceMgrDelegate* listener) {
    ResourceMgr* resources = Application::sharedResourceMgr();
    resources->delegate = listener;
    resources->initLoading();
    for (const int* pack : packs) {
        resources->loadPack(pack);
    }
    resources->startLoading();
}

// Clears the listener only if it is still this one, so a screen that goes late cannot silence its
// successor. The manager itself may already be gone.
void stopReportingTo(const ResourceMgrDelegate* listener) {
    ResourceMgr* resources = Application::sharedResourceMgr();
    if (resources != nullptr && resources->delegate == listener) {
        resources->delegate = nullptr;
    }
}

float percentLoaded() {
    return static_cast<float>(Application::sharedResourceMgr()->getPercentLoaded());
}
