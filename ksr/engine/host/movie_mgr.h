// Videos, played by the shell.
#pragma once

#include <jni.h>

#include <cstdint>

#include "ksr/engine/foundation/objects/ns_object.h"

class NSString;

void initVideoMgr(jobject video);

class MovieMgrDelegate {
public:
    virtual void moviePlaybackFinished(NSString* /*url*/) {}

protected:
    ~MovieMgrDelegate() = default;
};

class MovieMgr : public NSObject {
public:
    MovieMgr* init() override;
    void dealloc() override;

    /// The delegate hears when the video has ended.
    void playURL(NSString* movieUrl);

    /// The shell's answer to `playURL`. A handle that names no living manager is ignored.
    static void playbackFinished(int32_t handle);

    NSString* url = nullptr;               ///< The video played last.
    MovieMgrDelegate* delegate = nullptr;  ///< Not retained: clear it before the delegate goes.

private:
    int32_t m_handle = 0;
};
