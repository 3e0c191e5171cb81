// The description of a picture or a font: its quads, offsets, characters and kerning. It is laid on
// a sample picture, which is then drawn quad by quad, or written in as a font.
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/image_drawing.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/text/font.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/ksr/ksr_world.h"

namespace {

constexpr unichar kPicture[] = U"loaderbar_full.png";

/// The descriptions that the game's own table gives its pictures and fonts.
std::vector<fuzz::Bytes> compiledDescriptions(const fuzz::Bytes&) {
    static bool given = false;
    std::vector<fuzz::Bytes> descriptions;
    for (const ResEntry& row : RES_DATA) {
        if (!given && row.info != nullptr) {
            const std::string text = row.info->utf8();
            descriptions.emplace_back(text.begin(), text.end());
        }
    }
    given = true;
    return descriptions;
}

void drawQuads(Texture2D& texture) {
    for (int quad = 0; quad < texture.quadsCount; ++quad) {
        drawImageQuad(&texture, quad, 10, 20);
    }
    drawImage(&texture, 0, 0);
}

void write(Font* font) {
    Text* text = autoreleased(new Text)->initWithFont(font);
    text->setStringandWidth(NSS(U"Sweet rope: 12,5 ?! \u00e9\u0436"), 80);
    text->draw();
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(descriptions, compiledDescriptions) {
    fuzz::KsrWorld& world = fuzz::KsrWorld::get();
    if (XMLNode* info = fuzz::KsrWorld::parse(data, size)) {
        ResourceMgr& resources = *world.resources;
        if (Texture2D* texture = resources.loadTextureImageInfo(NSS(kPicture), info, false, 1, 1)) {
            drawQuads(*texture);
        }
        if (Texture2D* texture =
                resources.loadTextureImageInfo(NSS(kPicture), info, true, 1.5f, 1.5f)) {
            drawQuads(*texture);
        }
        if (Font* font = resources.loadVariableFontInfo(NSS(kPicture), info, false)) {
            write(font);
        }
    }
    fuzz::KsrWorld::drain();
}
