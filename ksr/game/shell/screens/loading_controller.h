// The screen between the menus and a level: the box's cover, being cut open or sealed as the
// queued packs load.
#pragma once

#include "ksr/engine/app/view.h"
#include "ksr/engine/app/view_controller.h"
#include "ksr/engine/resources/resource_mgr.h"

enum LoadingNext : int {
    LOADING_NEXT_GAME = 0,
    LOADING_NEXT_MAIN_MENU = 1,
    LOADING_NEXT_LEVEL_SELECT = 2,
    LOADING_NEXT_PACK_END = 3,
};

class LoadingView : public View {
public:
    void draw() override;

    bool goingToGame = false;
};

class LoadingController : public ViewController, public ResourceMgrDelegate {
public:
    /// Still needs `initWithParent`.
    static LoadingController* allocAndAutorelease();

    LoadingController* initWithParent(ViewController* parentController) override;
    void dealloc() override;
    void activate() override;
    void allResourcesLoaded() override;

    int next = LOADING_NEXT_GAME;  ///< A `LoadingNext`. The root sets it before `activate`.
};
