// The first screen: the maker's logo and a bar, while the packs that stay for the whole run load.
#pragma once

#include "ksr/engine/app/view.h"
#include "ksr/engine/app/view_controller.h"
#include "ksr/engine/host/movie_mgr.h"
#include "ksr/engine/resources/resource_mgr.h"

class StartupView : public View {
public:
    void draw() override;
};

class StartupController : public ViewController,
                          public ResourceMgrDelegate,
                          public MovieMgrDelegate {
public:
    void dealloc() override;
    void activate() override;
    bool touchesBeganwithEvent(NSSet* /*touches*/, UIEvent* /*event*/) override { return true; }
    /// The key is left to the shell.
    bool backButtonPressed() override { return false; }

    /// Starts the loading. No movie comes before it on this platform.
    void moviePlaybackFinished(NSString* url) override;
    void allResourcesLoaded() override;
    /// Ends the screen, but never before its packs are in: the menus need them.
    virtual void onVideoBannerFinished();
};
