/*
 * Forwards backup requests to a Java service. A restore only starts here; its result arrives later
 * through the natives `restoreSuccess` and `restoreBroken`.
 */
#include "ksr/engine/host/save_mgr.h"

#include "ksr/engine/host/java_service.h"

namespace {

JavaService saveMgr;

}  // namespace

void initSaveMgrJni(jobject save) {
    saveMgr.attach(save);
}

bool SaveMgr::isSaveAvailable() {
    return saveMgr.askBool("isSaveAvailable", "()Z");
}

void SaveMgr::backup() {
    saveMgr.call("backup", "()V");
}

void SaveMgr::restore(NSArray* keptKeys) {
    saveMgr.call("restore", "([Ljava/lang/String;)V", keptKeys);
}
