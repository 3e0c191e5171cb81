/*
 * Runs the real game with its resource manager swapped for one that makes up pictures and fonts
 * instead of reading art. The constructor registers the game in a file-wide pointer, then supplies
 * generated menu strings and one identical level for every box. When the game later asks for a
 * picture, the manager uses that pointer to see whether the test wants the load to fail.
 */
#include "tests/support/ksr/blank_game.h"

#include <algorithm>

#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/game/shell/app/ksr_app.h"
#include "ksr/game/shell/catalogue/boxes.h"
#include "ksr/game/shell/catalogue/catalogue.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "tests/support/ksr/scene_stage.h"

namespace support {
namespace {

constexpr const char* kLevel = R"(<map><layer>
    <map width="320" height="480"/><gameDesign ropePhysicsSpeed="1"/>
    <candy x="160" y="160"/><grab x="160" y="60" length="70" radius="-1" moveLength="-1"/>
    <target x="160" y="380"/></layer></map>)";

const BlankGame* currentGame = nullptr;

class BlankResources : public KSRResourceMgr {
public:
    Texture2D* loadTextureImageInfo(NSString* path, XMLNode*, bool, float, float) override {
        const int id = getResourceIDFromPath(path);
        // Read at each load, so a test can add ids after construction, but must do so before the
        // picture is first requested.
        const std::vector<int>& missing = currentGame->missingPictures;
        if (std::count(missing.begin(), missing.end(), id) > 0) {
            return nullptr;
        }
        std::vector<SheetQuad> quads(resourceCatalogue()[id].quadCount);
        for (size_t quad = 0; quad < quads.size(); ++quad) {
            quads[quad].rect = {0, 0, BlankGame::kQuadSide, BlankGame::kQuadSide};
            // The offsets tell quads apart although they look alike: quad 3 gets {12, 24}.
            quads[quad].offset = BlankGame::kQuadStep * static_cast<float>(quad);
        }
        Texture2D* texture = SceneStage::makeSheet(quads);
        texture->preCutWidth = texture->preCutHeight = BlankGame::kQuadSide;
        if (id == IMAGE_MENU_BACKGROUND) {
            // The menus lay their buttons out in this box.
            texture->quadRects.front() = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
        }
        return texture;
    }

    Font* loadVariableFontInfo(NSString*, XMLNode*, bool) override {
        return SceneStage::makeFont();
    }
};

class BlankApp : public KSRApp {
public:
    ResourceMgr* createResourceMgr() override { return (new BlankResources)->init(); }
};

GameHooks blankHooks() {
    // Starts from the game's own hooks and replaces only the creation of the application, so the
    // rest behaves as in the real game.
    GameHooks hooks = ksrGameHooks();
    hooks.createApplication = hooksFor<BlankApp>().createApplication;
    return hooks;
}

std::string numberedStrings() {
    std::string xml = "<strings locales='en'>";
    for (int index = 0; index < kMenuStringCount; ++index) {
        // Index 12 yields the text "s12", which lets a test recognise a menu string by its number.
        xml += "<string><en>s" + std::to_string(index) + "</en></string>";
    }
    return xml + "</strings>";
}

}  // namespace

BlankGame::BlankGame() : PuzzleGame(blankHooks()) {
    currentGame = this;
    dataFolders.clear();
    setFile(resourceCatalogue()[STRINGS_MENU].file, numberedStrings());
    for (int box = 0; box < kBoxCount; ++box) {
        for (int level = 0; level < kLevelsPerBox; ++level) {
            setFile(levelFileName(box, level), kLevel);
        }
    }
}

}  // namespace support
