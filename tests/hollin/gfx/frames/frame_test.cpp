/*
 * Tests frames built in memory from parts and boxes, mostly without a file. Drawing goes to
 * recording images, whose blits show where each operation places a part, while rectangles, box
 * lists, hit tests, collisions and draw codes are checked by their return values. Two tests at the
 * end use the scene's screen and real images to check outlines and pixel lookup. Where a frame
 * rectangle is read or a pixel looked up, CalcFrameRect runs after setParts, as the rectangle is
 * worked out from the images set there.
 */
#include "hollin/gfx/frame/frame.h"

#include <utility>

#include "tests/hollin/gfx/frames/recording_image.h"
#include "tests/hollin/gfx/frames/sprite_scene.h"

namespace {

FramePart partAt(int x, int y, CGxPZxBitmap* image, std::vector<uint8_t> codes = {}) {
    return {image, static_cast<int16_t>(x), static_cast<int16_t>(y), std::move(codes)};
}

// The first attackCount boxes form the attack list and the rest the damage list, so the order of
// the vector matters.
Ref<CGxPZxFrameBB> frameWithBoxes(int attackCount, std::vector<TGXRECT> boxes) {
    auto frame = makeRef<CGxPZxFrameBB>();
    frame->setBoxes({BOX_KIND_LARGE, attackCount, std::move(boxes)});
    return frame;
}

TEST(Frame, EnlargingAndFlippingMoveThePartsAboutTheOrigin) {
    Blits blits;
    CGxPZxFrame frame;
    // The first part has no image and must leave no blit, so every recorded position belongs to
    // the 10 by 6 image at (3, 4).
    frame.setParts({partAt(0, 0, nullptr), partAt(3, 4, new RecordingImage(blits))});

    // Drawn at (100, 50), a flip gives x = 100 - (3 + 10) = 87 and y = 50 - (4 + 6) = 40.
    // Enlarging by 2 doubles the offset to (106, 58); -2 halves it and drops the fraction, giving
    // (101, 52). Sizes -1 and 0 leave it alone.
    const Blits expected = {
        {103, 54, DRAWOP_BLEND, 2},           {87, 54, DRAWOP_FLIP, FLIP_LEFT_RIGHT},
        {103, 40, DRAWOP_FLIP, FLIP_UP_DOWN}, {87, 40, DRAWOP_FLIP, FLIP_BOTH},
        {106, 58, DRAWOP_ENLARGE, 2},         {101, 52, DRAWOP_ENLARGE, -2},
        {103, 54, DRAWOP_ENLARGE, -1},        {103, 54, DRAWOP_ENLARGE, 0},
    };
    for (const Blit& blit : expected) {
        frame.Draw(100, 50, static_cast<enumDrawOP>(blit[2]), blit[3]);
    }
    // 3 is no valid flip, so the part is not drawn and the list stays at eight blits.
    frame.Draw(100, 50, DRAWOP_FLIP, 3);
    // Emptying the list here leaves just the DrawFast blit for the last check, which shows the
    // operation passed on without moving the part.
    EXPECT_EQ(std::exchange(blits, {}), expected);

    frame.DrawFast(100, 50, DRAWOP_FLIP, FLIP_BOTH);
    EXPECT_EQ(blits, (Blits{{103, 54, DRAWOP_FLIP, FLIP_BOTH}}));
}

TEST(Frame, TheScreenRectangleFollowsTheOperation) {
    Blits blits;
    CGxPZxFrame frame;
    // The two images span x from -5 to 25 and y from -30 to 10, a rectangle of 30 by 40. The part
    // at (900, 900) has no image and does not stretch it.
    frame.setParts({partAt(-5, -30, new RecordingImage(blits)), partAt(900, 900, nullptr),
                    partAt(15, 4, new RecordingImage(blits))});
    frame.CalcFrameRect();

    // At (100, 200) a flip mirrors the far edges: 100 - 25 = 75 and 200 - 10 = 190. Reducing by 4
    // truncates toward zero: -5 / 4 is -1, -30 / 4 is -7 and 30 / 4 is 7, giving {99, 193, 7, 10}.
    const struct {
        enumDrawOP op;
        int param;
        TGXRECT rect;
    } cases[] = {
        {DRAWOP_COPY, 2, {95, 170, 30, 40}},
        {DRAWOP_FLIP, FLIP_LEFT_RIGHT, {75, 170, 30, 40}},
        {DRAWOP_FLIP, FLIP_UP_DOWN, {95, 190, 30, 40}},
        {DRAWOP_FLIP, FLIP_BOTH, {75, 190, 30, 40}},
        {DRAWOP_FLIP, 3, {95, 170, 30, 40}},
        {DRAWOP_ENLARGE, 3, {85, 110, 90, 120}},
        {DRAWOP_ENLARGE, -4, {99, 193, 7, 10}},
    };
    for (const auto& expected : cases) {
        TGXRECT rect;
        frame.GetFrameScreenRect(100, 200, rect, expected.op, expected.param);
        EXPECT_EQ(rect, expected.rect);
    }

    frame.setParts({partAt(3, 4, nullptr)});
    frame.CalcFrameRect();
    EXPECT_EQ(frame.rect(), TGXRECT{});
}

TEST(Frame, BoxesAreFoundByListAndNeverBeyondIt) {
    const auto frame = frameWithBoxes(2, {{0, 0, 10, 10}, {1, 1, 2, 2}, {5, -5, 10, 10}});
    EXPECT_EQ(frame->GetBoundingBoxCount(BOX_LIST_ATTACK), 2);
    EXPECT_EQ(frame->GetBoundingBoxCount(BOX_LIST_DAMAGE), 1);
    EXPECT_EQ(frame->GetBoundingBoxCount(BOX_LIST_ALL), 3);
    EXPECT_EQ(frame->GetBoundingBox(BOX_LIST_ATTACK, 1), makeRect(1, 1, 2, 2));
    EXPECT_EQ(frame->GetBoundingBox(BOX_LIST_DAMAGE, 0), makeRect(5, -5, 10, 10));
    // An unknown list number is answered like BOX_LIST_ALL, with the union: x from 0 to 15 and y
    // from -5 to 10.
    EXPECT_EQ(frame->GetBoundingBox(7, 0), makeRect(0, -5, 15, 15));
    // Index 2 exists in the vector but is a damage box, so the attack list must answer with an
    // empty rectangle instead of running on.
    EXPECT_EQ(frame->GetBoundingBox(BOX_LIST_ATTACK, 2), TGXRECT{});
    EXPECT_EQ(frame->GetBoundingBox(BOX_LIST_DAMAGE, -1), TGXRECT{});
    EXPECT_EQ(frame->GetReferencePointCount(), 0);

    // With no boxes the union keeps its starting limits, 9999 as minimum and -9999 as maximum, so
    // each size is -9999 - 9999 = -19998. A frame of the class without boxes gives an empty
    // rectangle.
    EXPECT_EQ(frameWithBoxes(0, {})->GetBoundingBox(BOX_LIST_ALL, 0),
              makeRect(9999, 9999, -19998, -19998));
    EXPECT_EQ(CGxPZxFrame().GetBoundingBox(BOX_LIST_ALL, 0), TGXRECT{});
}

TEST(Frame, PointsAndRectanglesHitTheChosenBoxesEdgesIncluded) {
    const auto frame = frameWithBoxes(1, {{0, 0, 10, 10}, {5, 0, 10, 10}});
    constexpr uint16_t kBoth = HIT_TEST_ATTACK | HIT_TEST_DAMAGE;
    const struct {
        int x;
        int y;
        uint16_t flags;
        HitResult result;
    } cases[] = {
        {110, 60, kBoth, HIT_ATTACK},
        {111, 60, kBoth, HIT_DAMAGE},
        {110, 61, kBoth, HIT_NONE},
        {100, 50, kBoth, HIT_ATTACK},
        {99, 50, kBoth, HIT_NONE},
        {100, 49, kBoth, HIT_NONE},
        {107, 55, HIT_TEST_DAMAGE, HIT_DAMAGE},
        {111, 55, HIT_TEST_ATTACK, HIT_NONE},
        {107, 55, 0, HIT_NONE},
        {111, 55, kBoth | HIT_TEST_YES_OR_NO, HIT_ANY},
        {111, 55, kBoth | 0x7F00, HIT_DAMAGE},
        {116, 55, kBoth | HIT_TEST_YES_OR_NO, HIT_NONE},
    };
    for (const auto& point : cases) {
        EXPECT_EQ(CGxPZxFrame::Intersect(frame.Get(), 100, 50, point.x, point.y, point.flags),
                  point.result)
            << point.x << ", " << point.y;
    }

    // The rectangle ends at (100, 50), exactly the corner of the attack box. Moving the frame by
    // one pixel parts them.
    const TGXRECT touching = {90, 40, 10, 10};
    EXPECT_EQ(CGxPZxFrame::CollisionDetect(frame.Get(), 100, 50, &touching, kBoth), HIT_ATTACK);
    EXPECT_EQ(CGxPZxFrame::CollisionDetect(frame.Get(), 101, 50, &touching, kBoth), HIT_NONE);
}

TEST(Frame, TheFirstOverlappingPairOfBoxesDecidesACollision) {
    const auto own = frameWithBoxes(1, {{0, 0, 4, 4}, {0, 0, 8, 8}});
    const auto other = frameWithBoxes(2, {{90, 90, 1, 1}, {0, 0, 4, 4}, {0, 0, 4, 4}});
    const struct {
        int otherX;
        uint16_t flags;
        HitResult result;
    } cases[] = {
        {4, 0, HIT_ATTACK_ATTACK},
        {4, HIT_TEST_OTHER_DAMAGE, HIT_ATTACK_DAMAGE},
        {4, HIT_TEST_DAMAGE, HIT_DAMAGE_ATTACK},
        {4, HIT_TEST_DAMAGE | HIT_TEST_OTHER_DAMAGE, HIT_DAMAGE_DAMAGE},
        {4, HIT_TEST_YES_OR_NO, HIT_ANY},
        {5, 0, HIT_DAMAGE_ATTACK},
        {5, HIT_TEST_ATTACK, HIT_NONE},
        {9, 0, HIT_NONE},
    };
    for (const auto& pair : cases) {
        EXPECT_EQ(CGxPZxFrame::CollisionDetect(own.Get(), 0, 20, other.Get(), pair.otherX, 20,
                                               pair.flags),
                  pair.result)
            << pair.otherX << " with flags " << pair.flags;
    }
}

TEST(Frame, DepthIsFoundWithLessAndLessSearching) {
    const struct {
        std::vector<uint8_t> first;
        std::vector<uint8_t> second;
        std::array<int, 5> depths;
    } cases[] = {
        {{}, {5, 'w'}, {3, 0, 0, 0, 0}},
        {{'t', '~'}, {'u'}, {10, 10, 0, 0, 0}},
        {{'v', 'w'}, {}, {2, 2, 2, 2, 2}},
        {{127}, {}, {0, 0, 0, 11, 11}},
    };
    // Both settings must give the same depths, as must a frame without parts, which has depth 0.
    for (const bool ex : {true, false}) {
        CGxPZxFrame::ChangeDepthCFunction(ex);
        for (const auto& codes : cases) {
            CGxPZxFrame frame;
            frame.setParts(
                {partAt(0, 0, nullptr, codes.first), partAt(0, 0, nullptr, codes.second)});
            for (size_t i = 0; i < codes.depths.size(); ++i) {
                EXPECT_EQ((frame.*CGxPZxFrame::GetDepthCondition[i])(), codes.depths[i]);
                EXPECT_EQ((CGxPZxFrame().*CGxPZxFrame::GetDepthCondition[i])(), 0);
            }
        }
    }
}

TEST(Frame, FlipCodesAreToldApartFromOthers) {
    const FramePart parts[] = {partAt(0, 0, nullptr, {3, 4}),
                               partAt(0, 0, nullptr, {3, 'u'}),
                               partAt(0, 0, nullptr, {'u'}),
                               {}};
    EXPECT_EQ(HasFlipEffect(parts, 0), FLIP_EFFECT_ONLY);
    EXPECT_EQ(HasFlipEffect(parts, 1), FLIP_EFFECT_MIXED);
    EXPECT_EQ(HasFlipEffect(parts, 2), FLIP_EFFECT_NONE);
    EXPECT_EQ(HasFlipEffect(parts, 3), FLIP_EFFECT_NONE);
}

using FrameOnScreen = SpriteScene;

TEST_F(FrameOnScreen, BoxesAreOutlinedInTheColourOfTheirList) {
    frameWithBoxes(1, {{0, 0, 3, 3}, {5, 0, 3, 3}})->DrawBB(10, 20);
    // The outline's last pixel is 10 + 3 - 1 = 12, one less than the edge that counts in hit
    // tests; (11, 21) lies inside and stays unpainted.
    EXPECT_EQ(m_screen.at(12, 22), 0xF81F);
    EXPECT_EQ(m_screen.at(11, 21), 0);
    EXPECT_EQ(m_screen.at(15, 20), 0x07E0);
}

TEST_F(FrameOnScreen, APixelComesFromTheTopmostPartThatIsOpaqueThere) {
    const auto images = open(GXPZDMGR_PM_PARAM_ZERO(), writePzd(imagesOf({{"aa"}, {".b", "b."}})));
    CGxPZxFrame frame;
    EXPECT_EQ(frame.GetPixel(0, 0), GXPIXEL_NO_DATA);

    frame.setParts({partAt(-7, 3, images->LoadImage(0)), partAt(-7, 3, images->LoadImage(1))});
    frame.CalcFrameRect();
    // Coordinates count from the frame's top left corner, so (0, 0) is the parts' (-7, 3). The
    // upper image is transparent there and the 'a' below shows through; at (1, 0) the upper 'b'
    // covers it.
    EXPECT_EQ(frame.GetPixel(0, 0), 'a');
    EXPECT_EQ(frame.GetPixel(1, 0), 'b');
    EXPECT_EQ(frame.GetPixel(1, 1), GXPIXEL_TRANSPARENT);
    EXPECT_EQ(frame.GetPixel(-1, 0), GXPIXEL_TRANSPARENT);
}

}  // namespace
