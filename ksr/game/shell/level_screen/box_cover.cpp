// The cover's two flaps swinging open and shut. Each flap is three pictures: its face, the half of
// the binding that sticks to it, and its edge, which widens as the face narrows.
#include <utility>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/game/quads/loading_quads.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "ksr/game/shell/level_screen/box_open_close.h"

namespace {

constexpr float kVerticalOffsetShare = 0.9f;

constexpr float kFaceSeconds = 0.5f;
constexpr float kTrimScaleSeconds = 0.53f;
constexpr Vector kFullSize{1, 1};
constexpr Vector kFaceEdgeOn{0, 1.1f};
constexpr Vector kTrimEdgeOn{0, 1.3f};
constexpr RGBAColor kShadedFaceColor{0.4f, 0.4f, 0.4f, 1};
constexpr float kBindingY = 25;

/// How a binding or an edge follows its flap. It is measured from the seam where the flap is shut,
/// and from the hinge where it is open.
struct Slide {
    float fromSeam;
    float fromHinge;
    float seconds;
};

struct Slides {
    Slide opening;
    Slide closing;
};

constexpr Slides kLeftBinding{{-25, -10, 0.53f}, {-25, -15, 0.49f}};
constexpr Slides kRightBinding{{3, 6, 0.56f}, {4, -9, 0.48f}};
constexpr Slides kLeftEdge{{-3, -10, 0.53f}, {-3, -5, 0.49f}};
constexpr Slides kRightEdge{{3, 0, 0.56f}, {5, -13, 0.48f}};

struct Flap {
    float hingeX;
    float seamX;
};

/// Makes the pictures of one opening or closing, each with its timeline playing.
class Swing {
public:
    Swing(int coverImage, bool open) : m_coverImage(coverImage), m_open(open) {}

    Image* face(RGBAColor openColor) const {
        Image* image = hingedImage(COVER_QUAD_HALF);
        play(image, {scaleKey(kFullSize, 0), scaleKey(kFaceEdgeOn, kFaceSeconds)},
             {colorKey(kClosedCoverColor, 0), colorKey(openColor, kFaceSeconds)});
        return image;
    }

    Image* binding(LoadingQuad quad, Flap flap, const Slides& slides) const {
        Image* image = Image_createWithResIDQuad(IMAGE_MENU_LOADING, quad);
        play(image, {scaleKey(kFullSize, 0), scaleKey(kTrimEdgeOn, kTrimScaleSeconds)},
             slide(flap, slides, kBindingY));
        return image;
    }

    Image* edge(Flap flap, const Slides& slides) const {
        Image* image = hingedImage(COVER_QUAD_EDGE);
        play(image, {scaleKey(kTrimEdgeOn, 0), scaleKey(kFullSize, kTrimScaleSeconds)},
             slide(flap, slides, 0));
        return image;
    }

private:
    /// One track, as it runs when the cover opens. Closing exchanges the two values.
    struct Change {
        KeyFrame shut;
        KeyFrame open;
    };

    /// It turns and scales about its left side.
    Image* hingedImage(CoverQuad quad) const {
        Image* image = Image_createWithResIDQuad(m_coverImage, quad);
        image->rotationCenterX = -static_cast<float>(image->width) / 2;
        return image;
    }

    Change slide(Flap flap, const Slides& slides, float y) const {
        const Slide& way = m_open ? slides.opening : slides.closing;
        return {positionKey({flap.seamX + way.fromSeam, y}, 0),
                positionKey({flap.hingeX + way.fromHinge, y}, way.seconds)};
    }

    void play(Image* image, Change first, Change second) const {
        if (!m_open) {
            std::swap(first.shut.value, first.open.value);
            std::swap(second.shut.value, second.open.value);
        }
        image->playTimeline(image->addTimeline(
            Timeline::create({first.shut, first.open, second.shut, second.open})));
    }

    int m_coverImage;
    bool m_open;
};

}  // namespace

void BoxOpenClose::createOpenCloseAnims() {
    openCloseAnims = autoreleased(new BaseElement)->init();
    openCloseAnims->translateX = -SCREEN_OFFSET_X;
    openCloseAnims->translateY = -kVerticalOffsetShare * SCREEN_OFFSET_Y;
    openCloseAnims->scaleX = SCREEN_BG_SCALE_X;
    openCloseAnims->scaleY = SCREEN_BG_SCALE_Y;
    addChildwithID(openCloseAnims, kCoverChild);
}

void BoxOpenClose::showOpenCloseAnim(bool open) {
    createOpenCloseAnims();
    m_coverAtRest = false;
    const Swing swing(boxCoverImage(KSRRootController::shared()->getPack()), open);

    Image* leftFace = swing.face(whiteRGBA);
    leftFace->getCurrentTimeline()->delegate = this;
    Image* rightFace = swing.face(kShadedFaceColor);
    rightFace->rotation = 180;
    rightFace->x = SCREEN_WIDTH;

    const auto flapWidth = static_cast<float>(leftFace->width);
    const Flap left{0, flapWidth};
    const Flap right{SCREEN_WIDTH, SCREEN_WIDTH - flapWidth};
    for (Image* image : {swing.edge(left, kLeftEdge), swing.edge(right, kRightEdge), leftFace,
                         rightFace, swing.binding(LOADING_QUAD_LEFT_BINDING, left, kLeftBinding),
                         swing.binding(LOADING_QUAD_RIGHT_BINDING, right, kRightBinding)}) {
        openCloseAnims->addChild(image);
    }
}
