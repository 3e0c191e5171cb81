// What the screens share through the root controller.
#include "ksr/game/shell/app/ksr_root_controller.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/data/md5.h"
#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/host/scorer.h"
#include "ksr/game/shell/catalogue/level_list.h"

// Gives up the references that the three setters took. This must precede the base class's
// `dealloc`, while the members still exist.
void KSRRootController::dealloc() {
    releaseAndClear(map);
    releaseAndClear(mapName);
    releaseAndClear(mapsList);
    RootController::dealloc();
}

void KSRRootController::setMap(XMLNode* document) {
    assignRetained(map, document);
}

void KSRRootController::setMapName(NSString* name) {
    assignRetained(mapName, name);
}

void KSRRootController::setMapsList(DynamicArray* names) {
    assignRetained(mapsList, names);
}

// The cast holds because `KSRApp::createRootController` makes the shared object.
KSRRootController* KSRRootController::shared() {
    return static_cast<KSRRootController*>(Application::sharedRootController());
}

void KSRRootController::postAchievementName(NSString* id) {
    Scorer::postAchievementName(id);
}

void KSRRootController::setShowGreeting(bool greet) {
    shared()->showGreeting = greet;
}

bool KSRRootController::isShowGreeting() {
    return shared()->showGreeting;
}

void KSRRootController::setHacked() {
    shared()->hacked = true;
}

bool KSRRootController::isHacked() {
    return shared()->hacked;
}

// The pack and level must already be those of the file in `data`: pack 2 and level 4 select digest
// 2 x 25 + 4 = 54. A mismatch sets the flag, but a match does not clear it, so one bad file counts
// for the rest of the run.
void KSRRootController::checkMapIsValid(NSData* data) {
    const int index = levelIndex(shared()->getPack(), shared()->getLevel());
    if (!stringsEqual(getMD5(data), LEVEL_HASHES[index])) {
        setHacked();
    }
}
