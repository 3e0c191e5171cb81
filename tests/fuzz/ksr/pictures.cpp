/*
 * Stores the bytes under the path, loads that path as a texture, and draws the result whole, in
 * part and at a point.
 */
#include "tests/fuzz/ksr/pictures.h"

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/image_drawing.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "tests/fuzz/ksr/ksr_world.h"

namespace fuzz {

void drawPicture(const unichar* path, const uint8_t* data, size_t size) {
    KsrWorld& world = KsrWorld::get();
    world.addFile(NSS(path)->utf8(), data, size);
    if (auto* texture = dynamic_cast<Texture2D*>(world.load(RESOURCE_TEXTURE, path))) {
        drawImage(texture, 0, 0);
        drawImagePart(texture, {1, 1, 5, 5}, 10, 10);
        texture->drawAtPoint({100, 200});
    }
    // Outside the condition, so that a picture that fails to load leaves nothing behind for the
    // next input either.
    KsrWorld::drain();
}

}  // namespace fuzz
