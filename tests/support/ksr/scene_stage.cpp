/*
 * Starts an engine whose application answers resource requests from a map that the test fills, and
 * makes small textures, fonts and elements for it. The constructor sets the surface size and
 * starts the shell, which creates a `StageApplication` and through it the `StockedResources`.
 * After that, the static helpers work on the engine's shared objects, so they need a living stage.
 * A test puts its objects in place with `setResource` and calls `beginFrame` before it draws.
 */
#include "tests/support/ksr/scene_stage.h"

#include <map>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/foundation/objects/autorelease_pool.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/resources/resource_mgr.h"

namespace support {
namespace {

// Alpha is the top byte, so a quad of 0xFF0000 is filled with 0xFFFF0000. Pixels outside the quads
// stay 0 and thus transparent.
constexpr uint32_t kOpaque = 0xFF000000;

class StockedResources : public ResourceMgr {
public:
    // An id that was not stocked gives null, because `[]` adds an empty entry for it.
    NSObject* getResource(int id) override { return stock[id]; }
    NSString* getString(int id) override { return static_cast<NSString*>(stock[id]); }

    std::map<int, NSObject*> stock;
};

class StageApplication : public Application {
public:
    ResourceMgr* createResourceMgr() override { return (new StockedResources)->init(); }
};

}  // namespace

SceneStage::SceneStage(int surfaceWidth, int surfaceHeight) : shell(hooksFor<StageApplication>()) {
    // The size has to be set before `start`, which reads it.
    shell.surfaceWidth = surfaceWidth;
    shell.surfaceHeight = surfaceHeight;
    shell.start();
}

SceneStage::~SceneStage() {
    // Runs before the `shell` member is destroyed, so the objects are released while the engine
    // they belong to is still up.
    NSAutoReleasePool::performAutorelease();
}

Texture2D* SceneStage::makeSheet(const std::vector<SheetQuad>& quads) {
    std::vector<uint32_t> picture(kSheetWidth * kSheetHeight);
    for (const SheetQuad& quad : quads) {
        for (int row = quad.rect.y; row < quad.rect.y + quad.rect.h; ++row) {
            // A quad at x 16 starts its row 1 at index 1 * 128 + 16 = 144. Quads have to lie
            // within the sheet, as nothing clips them here.
            std::fill_n(&picture[row * kSheetWidth + static_cast<int>(quad.rect.x)],
                        static_cast<int>(quad.rect.w), kOpaque | quad.rgb);
        }
    }
    Texture2D* sheet = autoreleased(new Texture2D);
    sheet->reg();
    sheet->texParams.minFilter = GL_NEAREST;
    sheet->texParams.magFilter = GL_NEAREST;
    sheet->imageLoaded(reinterpret_cast<const uint8_t*>(picture.data()), kSheetWidth, kSheetHeight);
    sheet->setScale(1, 1);
    sheet->setQuadsCapacity(static_cast<int>(quads.size()));
    for (int i = 0; i < sheet->quadsCount; ++i) {
        sheet->setQuadAt(&quads[i].rect, i);
        sheet->quadOffsets[i] = quads[i].offset;
    }
    return sheet;
}

Font* SceneStage::makeFont(NSMutableDictionary* kerning) {
    Texture2D* glyphs = makeSheet({{{0, 0, 10, 12}}, {{16, 0, 10, 12}}, {{32, 0, 2, 12}}});
    Font* font = autoreleased(new Font);
    font->initWithVariableSizeCharscharMapFileKerning(NSS(U"ab.c"), glyphs, kerning);
    font->setCharOffsetLineOffsetSpaceWidth(0, 2, 5, 0);
    return font;
}

// Position keeps its fractions, but the size is cut to whole numbers: a width of 10.7 becomes 10.
BaseElement* SceneStage::makeElement(Rectangle box) {
    BaseElement* element = autoreleased(new BaseElement)->init();
    element->x = box.x;
    element->y = box.y;
    element->width = static_cast<int>(box.w);
    element->height = static_cast<int>(box.h);
    return element;
}

void SceneStage::setResource(int id, NSObject* resource) {
    // The cast holds because `StageApplication` creates this manager. The map stores a bare
    // pointer and takes no reference, so the object must live as long as it may be asked for.
    static_cast<StockedResources*>(Application::sharedResourceMgr())->stock[id] = resource;
}

void SceneStage::beginFrame() {
    Application::sharedCanvas()->beforeRender();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    setGLBlending(BLENDING_ALPHA);
    setGLColor(solidOpaqueRGBA);
}

}  // namespace support
