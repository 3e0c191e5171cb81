// The game's resource manager. It translates every id, at the moment of use, to the row for the
// screen's resolution and the player's language.
#pragma once

#include <array>

#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/game/shell/catalogue/menu_strings.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

extern const std::array<ResEntry, kResourceCount> RES_DATA;

class KSRResourceMgr : public ResourceMgr {
public:
    /// An id that is translated already stays as it is.
    static int handleResource(int id);
    static int handleWvgaResource(int id);
    static int handleLocalizedResource(int id);

    // Of the shared resource manager.
    static NSString* _getString(int stringId);
    static NSObject* _getResource(int id);

    KSRResourceMgr* init() override;
    NSObject* getResource(int id) override;
    void loadPack(const int* ids) override;
    void freePack(const int* ids) override;

    bool isWvgaResource(int id) override;
    float getNormalScaleX(int id) override;
    float getNormalScaleY(int id) override;
    float getWvgaScaleX(int id) override;
    float getWvgaScaleY(int id) override;
};

/// The text of a `MenuString`; null when the strings file lacks it.
NSString* menuString(int index);
