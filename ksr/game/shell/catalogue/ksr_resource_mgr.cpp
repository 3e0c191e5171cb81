/*
 * Turns the ids that game code uses into the rows that suit the screen and the language, and hands
 * those to the base manager. The screen's twin is chosen first, and the language step then matches
 * either the plain English picture or its twin. Single lookups and whole packs take the same path,
 * so what a pack loads is what a later lookup asks for. The scale getters, by contrast, read the
 * row of the id exactly as it is given.
 */
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"

#include <vector>

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/game/shell/catalogue/catalogue.h"

namespace {

constexpr float kNormalScale = 1.0f;
// LANG_FR must stay the highest language with a column, as both the table's width and the range
// check in handleLocalizedResource follow from it.
constexpr int kLanguageCount = LANG_FR + 1;

/// Each row is one picture, by `Language`.
constexpr int kLanguageVariants[][kLanguageCount] = {
    {IMAGE_MENU_EXTRA_BUTTONS_EN, IMAGE_MENU_EXTRA_BUTTONS_RU, IMAGE_MENU_EXTRA_BUTTONS_DE,
     IMAGE_MENU_EXTRA_BUTTONS_FR},
    {IMAGE_MENU_RESULT_EN, IMAGE_MENU_RESULT_RU, IMAGE_MENU_RESULT_DE, IMAGE_MENU_RESULT_FR},
    {IMAGE_HUD_BUTTONS_EN, IMAGE_HUD_BUTTONS_RU, IMAGE_HUD_BUTTONS_DE, IMAGE_HUD_BUTTONS_EN},
};

/// An id outside the catalogue has a blank row.
const CatalogueRow& catalogueRow(int id) {
    // Its defaults give no twin and no high resolution, so handleWvgaResource returns an unknown
    // id unchanged.
    static const CatalogueRow blank;
    return id >= 0 && id < kResourceCount ? resourceCatalogue()[id] : blank;
}

std::vector<int> translatedPack(const int* ids) {
    std::vector<int> pack;
    for (; *ids != kEndOfPack; ++ids) {
        pack.push_back(KSRResourceMgr::handleResource(*ids));
    }
    pack.push_back(kEndOfPack);
    return pack;
}

}  // namespace

int KSRResourceMgr::handleResource(int id) {
    return handleLocalizedResource(handleWvgaResource(id));
}

int KSRResourceMgr::handleWvgaResource(int id) {
    const int twin = catalogueRow(id).twin;
    return IS_WVGA && twin != kNoResource ? twin : id;
}

int KSRResourceMgr::handleLocalizedResource(int id) {
    if (LANGUAGE < 0 || LANGUAGE >= kLanguageCount) {
        return id;
    }
    // Only English ids and their twins are matched. A German id falls through unchanged, which
    // lets a translated id pass again.
    for (const auto& variants : kLanguageVariants) {
        if (id == variants[LANG_EN]) {
            return variants[LANGUAGE];
        }
        // With German on a high-resolution screen, the twin of IMAGE_MENU_RESULT_EN becomes the
        // twin of IMAGE_MENU_RESULT_DE.
        if (id == catalogueRow(variants[LANG_EN]).twin) {
            return catalogueRow(variants[LANGUAGE]).twin;
        }
    }
    return id;
}

NSString* KSRResourceMgr::_getString(int stringId) {
    return Application::sharedResourceMgr()->getString(stringId);
}

NSObject* KSRResourceMgr::_getResource(int id) {
    return Application::sharedResourceMgr()->getResource(id);
}

KSRResourceMgr* KSRResourceMgr::init() {
    ResourceMgr::init();
    setResList(RES_DATA.data(), kResourceCount);
    return this;
}

NSObject* KSRResourceMgr::getResource(int id) {
    return ResourceMgr::getResource(handleResource(id));
}

void KSRResourceMgr::loadPack(const int* ids) {
    // The translated copy lives only until this statement ends, so the base class must not keep
    // the pointer.
    ResourceMgr::loadPack(translatedPack(ids).data());
}

void KSRResourceMgr::freePack(const int* ids) {
    // The ids are translated afresh, so LANGUAGE and IS_WVGA must be as they were at the load for
    // the same rows to be freed.
    ResourceMgr::freePack(translatedPack(ids).data());
}

bool KSRResourceMgr::isWvgaResource(int id) {
    return IS_WVGA && catalogueRow(id).highResolution;
}

float KSRResourceMgr::getNormalScaleX(int /*id*/) {
    return kNormalScale;
}

float KSRResourceMgr::getNormalScaleY(int /*id*/) {
    return kNormalScale;
}

float KSRResourceMgr::getWvgaScaleX(int /*id*/) {
    return kHighResolutionScale;
}

float KSRResourceMgr::getWvgaScaleY(int id) {
    return catalogueRow(id).highResolutionScaleY;
}

NSString* menuString(int index) {
    return KSRResourceMgr::_getString(makeStringId(STRINGS_MENU, index));
}
