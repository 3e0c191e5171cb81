/*
 * Asks the shell to play a video and routes its later answer back to the manager that asked. Each
 * manager registers itself in a handle table, so Java holds only a number, and an answer for a
 * manager that is gone finds nothing.
 */
#include "ksr/engine/host/movie_mgr.h"

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/handle_table.h"
#include "ksr/engine/host/java_service.h"

namespace {

JavaService videoMgr;
HandleTable<MovieMgr> movieHandles;

}  // namespace

void initVideoMgr(jobject video) {
    videoMgr.attach(video);
}

MovieMgr* MovieMgr::init() {
    NSObject::init();
    m_handle = movieHandles.add(this);
    return this;
}

void MovieMgr::dealloc() {
    // First, so that no lookup can reach a manager that is being torn down.
    movieHandles.remove(m_handle);
    releaseAndClear(url);
    NSObject::dealloc();
}

void MovieMgr::playURL(NSString* movieUrl) {
    // Without a JNI environment nothing can be played, so `url` keeps its previous value.
    if (getEnv() == nullptr) {
        return;
    }
    assignRetained(url, movieUrl);
    videoMgr.call("playVideo", "(Ljava/lang/String;I)V", url, m_handle);
}

void MovieMgr::playbackFinished(int32_t handle) {
    MovieMgr* manager = movieHandles.find(handle);
    if (manager != nullptr && manager->delegate != nullptr) {
        const KeepAlive finishedUrl(manager->url);  // The delegate may start the next video.
        manager->delegate->moviePlaybackFinished(manager->url);
    }
}
