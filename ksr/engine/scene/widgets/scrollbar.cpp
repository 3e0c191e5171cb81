/*
 * Shows how far a scrolling source has moved, as a bar or as a row of bullets. Each update fetches
 * the position, its maximum and the number of windows spanned from the provider, and `draw` passes
 * on to `drawIndicator`, which the bullet form replaces. The provider is not retained here.
 */
#include "ksr/engine/scene/widgets/scrollbar.h"

#include <GLES/gl.h>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/image_drawing.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/graphics/texture_2d.h"

namespace {

constexpr float kBorder = 1;
constexpr float kBulletGap = 5;

// Rounded down to whole units: a texture 33 wide gives bullets 16 wide.
Vector bulletSizeOf(const Texture2D* bullets) {
    const Rectangle whole = sourceRectOf(bullets, kWholeTexture);
    return {std::floor(whole.w / 2), whole.h};
}

}  // namespace

Scrollbar* Scrollbar::initWithWidthHeightVertical(float w, float h, bool isVertical) {
    BaseElement::init();
    width = truncateToInt(w);
    height = truncateToInt(h);
    vertical = isVertical;
    return this;
}

void Scrollbar::askProvider() {
    if (provider != nullptr) {
        provider->provideScrollPosMaxScrollPosScrollCoeff(&scrollPos, &maxScrollPos, &scrollCoeff);
    }
}

void Scrollbar::update(float delta) {
    BaseElement::update(delta);
    askProvider();
}

float Scrollbar::scrolledShare() const {
    // A maximum of 0 counts as fully scrolled, which avoids a division by zero.
    return along(maxScrollPos) != 0 ? along(scrollPos) / along(maxScrollPos) : 1;
}

void Scrollbar::draw() {
    preDraw();
    // Drawing may come before the first update, so the values are fetched here if they are still
    // unset.
    if (scrollCoeff == kNotProvided) {
        askProvider();
    }
    if (scrollCoeff != kNotProvided && along(scrollCoeff) > 0) {
        drawIndicator();
    }
    postDraw();
}

void Scrollbar::drawIndicator() {
    const Vector size{static_cast<float>(width), static_cast<float>(height)};
    const float track = along(size) - 2 * kBorder;
    // A bar 102 long has a track of 100. Content of 4 windows gives a scroller of 25, which
    // travels the remaining 75. Half a window would give 200, longer than the bar, and nothing is
    // drawn.
    const float length = std::round(track / along(scrollCoeff));
    if (length > along(size)) {
        return;
    }
    Rectangle scroller{drawX + kBorder, drawY + kBorder, size.x - 2 * kBorder,
                       size.y - 2 * kBorder};
    (vertical ? scroller.y : scroller.x) += scrolledShare() * (track - length);
    (vertical ? scroller.h : scroller.w) = length;

    glDisable(GL_TEXTURE_2D);
    drawSolidRectWOBorder(drawX, drawY, size.x, size.y, backColor);
    drawSolidRectWOBorder(scroller.x, scroller.y, scroller.w, scroller.h, scrollerColor);
    glEnable(GL_TEXTURE_2D);
    // The colour is lasting GL state and would otherwise tint whatever is drawn next.
    setGLColor(solidOpaqueRGBA);
}

BulletScrollbar* BulletScrollbar::initWithBulletTextureandTotalBullets(Texture2D* bullets,
                                                                       int total) {
    const Vector size = bulletSizeOf(bullets);
    // No gap follows the last bullet: three bullets 10 wide take 3 * 15 - 5 = 40.
    initWithWidthHeightVertical(total * (size.x + kBulletGap) - kBulletGap, size.y, false);
    bulletTexture = retained(bullets);
    return this;
}

void BulletScrollbar::dealloc() {
    releaseAndClear(bulletTexture);
    Scrollbar::dealloc();
}

void BulletScrollbar::drawIndicator() {
    const Vector size = bulletSizeOf(bulletTexture);
    const int count = truncateToInt(scrollCoeff.x);
    // With 4 bullets and half of the way scrolled, 0.5 * 3 = 1.5 rounds to 2, which marks the
    // third.
    const int marked = truncateToInt(std::round(scrolledShare() * (count - 1)));
    for (int bullet = 0; bullet < count; ++bullet) {
        const Rectangle half{bullet == marked ? size.x : 0, 0, size.x, size.y};
        drawImagePart(bulletTexture, half, drawX + bullet * (size.x + kBulletGap), drawY);
    }
}
