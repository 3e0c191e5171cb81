/*
 * Plays single levels without the menus. The constructor starts a shell with either blank or real
 * pictures and loads the common packs; `load` then puts a level's XML and its selection into the
 * root controller and creates a scene from them. After that, time advances only through `frame`,
 * which updates by a fixed step and draws, while touches go straight to the scene. A level must be
 * loaded before frames, touches or the candy's position are asked for.
 */
#include "tests/support/ksr/level_stage.h"

#include <map>

#include "desktop/standin/standin.h"
#include "ksr/engine/app/application.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/sprite_state.h"
#include "ksr/engine/foundation/objects/autorelease_pool.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/game/play/physics/constrainted_point.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/catalogue.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/catalogue/level_list.h"
#include "ksr/game/shell/catalogue/packs.h"

namespace support {
namespace {

constexpr float kFrameSeconds = PuzzleShell::kFrameMilliseconds * 0.001f;
constexpr float kBarThickness = 20;
constexpr float kBarrierEnds = 130;

constexpr Vector barOfSize(int size) {
    return {kBlankLengthPerSize * size, kBarThickness};
}

// Gives the sizes that the blank pictures pretend to have. An id without an entry is 32 by 32.
Vector blankSizeOf(int id) {
    static const std::map<int, Vector> sizes = {
        {IMAGE_CANDY_01, {128, 134}},
        {IMAGE_CANDY_02, {128, 134}},
        {IMAGE_CANDY_03, {128, 134}},
        {IMAGE_CHAR_ANIMATIONS, {206, 200}},
        {IMAGE_CHAR_ANIMATIONS_IDLE, {206, 200}},
        {IMAGE_BUBBLE_ATTACHED, {57, 57}},
        {IMAGE_PUMP, {245, 247}},
        {IMAGE_STAR_IDLE, {74, 70}},
        {IMAGE_SPIKES_01, barOfSize(1)},
        {IMAGE_SPIKES_02, barOfSize(2)},
        {IMAGE_SPIKES_03, barOfSize(3)},
        {IMAGE_SPIKES_04, barOfSize(4)},
        {IMAGE_ROTATABLE_SPIKES_01, barOfSize(1)},
        {IMAGE_ROTATABLE_SPIKES_02, barOfSize(2)},
        {IMAGE_ROTATABLE_SPIKES_03, barOfSize(3)},
        {IMAGE_ROTATABLE_SPIKES_04, barOfSize(4)},
        {IMAGE_ELECTRODES, barOfSize(2) + Vector{kBarrierEnds, 0}},
        {IMAGE_BOUNCER_01, barOfSize(1)},
        {IMAGE_BOUNCER_02, barOfSize(2)},
    };
    // Every id between the first and the last box's background counts as a background, so those
    // ids must stay contiguous.
    if (id >= boxBackgroundImage(0) && id <= boxBackgroundImage(kLastBox)) {
        return {SCREEN_WIDTH, SCREEN_HEIGHT};
    }
    const auto known = sizes.find(id);
    return known != sizes.end() ? known->second : Vector{32, 32};
}

/// Every quad is the whole, uncut picture.
Texture2D* newBlankPicture(int id) {
    const Vector size = blankSizeOf(id);
    const uint8_t texel[4] = {};
    Texture2D* picture = new Texture2D;
    picture->reg();
    // The texture itself is a single zero texel; the size reported to the game comes from the
    // fields set below.
    picture->imageLoaded(texel, 1, 1);
    picture->setScale(1, 1);
    picture->preCutWidth = size.x;
    picture->preCutHeight = size.y;
    // The capacity has to be set before the loop, which fills the quads it provides.
    picture->setQuadsCapacity(resourceCatalogue()[id].quadCount);
    const Rectangle whole{0, 0, size.x, size.y};
    for (int quad = 0; quad < picture->quadsCount; ++quad) {
        picture->setQuadAt(&whole, quad);
    }
    return picture;
}

class BlankResources : public ResourceMgr {
public:
    void dealloc() override {
        for (Texture2D*& picture : m_pictures) {
            releaseAndClear(picture);
        }
        ResourceMgr::dealloc();
    }

    // Makes a picture on first use and keeps it until `dealloc`, so repeated requests return the
    // same object. Resources that are not textures answer null.
    NSObject* getResource(int id) override {
        if (m_pictures[id] == nullptr && resourceCatalogue()[id].type == RESOURCE_TEXTURE) {
            m_pictures[id] = newBlankPicture(id);
        }
        return m_pictures[id];
    }

    // Nothing to do, since pictures are made on demand. The stage can thus load packs the same way
    // for both kinds of art.
    void loadPack(const int*) override {}

private:
    std::array<Texture2D*, kResourceCount> m_pictures{};
};

class ScreenlessRoot : public KSRRootController {
public:
    KSRRootController* initWithParent(ViewController* parentController) override {
        // Calls the grandparent directly, which skips the set-up in `KSRRootController`. With
        // `activate` empty as well, the root serves just to hold the chosen level and map.
        RootController::initWithParent(parentController);
        return this;
    }
    void activate() override {}
};

template <class Resources>
class StageApplication : public Application {
public:
    ResourceMgr* createResourceMgr() override { return (new Resources)->init(); }
    RootController* createRootController() override {
        return (new ScreenlessRoot)->initWithParent(nullptr);
    }
};

void loadPacks(std::initializer_list<const int*> packs) {
    ResourceMgr* resources = Application::sharedResourceMgr();
    resources->initLoading();
    for (const int* pack : packs) {
        resources->loadPack(pack);
    }
    resources->loadImmediately();
}

}  // namespace

// `elements` is inserted as it stands, in a layer of its own after the one with the map and the
// design, so it must be well-formed XML.
std::string levelXml(const std::string& elements, int width, int height) {
    return "<level><layer><map width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "'/><gameDesign ropePhysicsSpeed='1'/></layer><layer>" +
           elements + "</layer></level>";
}

LevelStage::LevelStage(LevelArt art)
    : shell(art == LevelArt::Blank ? hooksFor<StageApplication<BlankResources>>()
                                   : hooksFor<StageApplication<KSRResourceMgr>>()) {
    // The surface size must be set before `start`.
    if (art == LevelArt::SampleHd) {
        shell.surfaceWidth = 480;
        shell.surfaceHeight = 800;
    }
    shell.store["SOUND_ON"] = true;
    shell.start();
    loadPacks({PACK_COMMON, PACK_COMMON_IMAGES, PACK_GAME, PACK_GAME_NORMAL});
}

LevelStage::~LevelStage() {
    // The scene goes first and the pool is drained after it, both while `shell` still exists,
    // because members are destroyed after this body.
    releaseAndClear(m_scene);
    NSAutoReleasePool::performAutorelease();
}

// The order matters: the old scene is released first, and the file, pack, level and map are in
// place before the new scene is created.
GameScene& LevelStage::load(const std::string& xml, int box, int level, uint32_t seed) {
    releaseAndClear(m_scene);
    loadPacks({kBoxPacks[box]});
    shell.setFile(levelFileName(box, level), xml);
    KSRRootController* root = KSRRootController::shared();
    root->setPack(box);
    root->setLevel(level);
    root->setMapName(LEVEL_NAMES[levelIndex(box, level)]);
    root->setMap(XMLDocument::rootOfData(NSData::dataWithContentsOfFile(root->getMapName())));

    // Seeded right before creation, so that no earlier use of random numbers affects how the scene
    // starts.
    standin::seedRandom(seed);
    // Retained because each `draw` drains the autorelease pool and the scene has to survive that.
    m_scene = retained(GameScene::create());
    m_scene->delegate = this;
    m_scene->show();
    draw();
    // Cleared after the first draw, so that counts of calls, wins and losses cover only what the
    // test does next.
    shell.calls.clear();
    wins = losses = 0;
    return *m_scene;
}

Vector LevelStage::candyPosition() const {
    return m_scene->candies.leadingPoint()->pos;
}

void LevelStage::frame() {
    m_scene->update(kFrameSeconds);
    draw();
}

void LevelStage::draw() {
    Application::sharedCanvas()->beforeRender();
    // Needs a name: a temporary would end before the scene is drawn.
    const SpriteState sprites;
    m_scene->draw();
    // Also frees what the preceding update autoreleased, so nothing piles up over a long run.
    NSAutoReleasePool::performAutorelease();
}

void LevelStage::run(int milliseconds) {
    // A condition that is never true makes the run last the full time.
    static_cast<void>(runUntil([] { return false; }, milliseconds));
}

bool LevelStage::runUntil(const std::function<bool()>& done, int milliseconds) {
    // The condition is tested before each frame, so none runs if it already holds. Time is rounded
    // up to whole frames: if a frame lasted 16 ms, 40 ms would run three, with 40, 24 and 8 left.
    for (int left = milliseconds; left > 0 && !done(); left -= PuzzleShell::kFrameMilliseconds) {
        frame();
    }
    // Evaluated once more after the loop, so `done` must give the same answer when asked twice.
    return done();
}

void LevelStage::down(Vector position, int finger) {
    m_scene->touchDownXYIndex(position.x, position.y, finger);
}

void LevelStage::move(Vector position, int finger) {
    m_scene->touchMoveXYIndex(position.x, position.y, finger);
}

void LevelStage::up(Vector position, int finger) {
    m_scene->touchUpXYIndex(position.x, position.y, finger);
}

// No frame passes between the two touches, so the scene is not updated while the finger is down.
void LevelStage::tap(Vector position) {
    down(position);
    up(position);
}

void LevelStage::swipe(Vector from, Vector to) {
    down(from);
    move(to);
    up(to);
}

int LevelStage::countSound(int id) const {
    // The comma ends the number, so that sound 1 does not also count calls for sound 12.
    return shell.countCalls("playSoundLooped(" + std::to_string(id) + ",");
}

}  // namespace support
