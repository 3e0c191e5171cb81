// The projections, the transitions and the plain shapes, as real OpenGL ES draws them.
#include <gtest/gtest.h>

#include "desktop/native/surface.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/host/natives.h"
#include "ksr/engine/scene/text/font.h"
#include "ksr/engine/scene/widgets/shape_elements.h"
#include "tests/ksr/engine/app/logging_screens.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace support {
namespace {

// Colours are packed as 0xRRGGBB, the layout in which expectPixels takes the captured pixels
// apart.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

struct Sample {
    int x, y;
    uint32_t color;
};

// The position keeps its fraction while the size is cut to whole units, so a shape can start at
// 10.5 but not be 10.5 wide.
template <class Shape = RectangleElement>
Shape* addShape(BaseElement* parent, Rectangle box, RGBAColor color) {
    Shape* shape = autoreleased((new Shape)->init());
    shape->x = box.x;
    shape->y = box.y;
    shape->width = static_cast<int>(box.w);
    shape->height = static_cast<int>(box.h);
    shape->color = color;
    parent->addChild(shape);
    return shape;
}

/// A running library whose one screen shows an empty view.
struct Stage {
    // The surface is declared before the shell, so it is built first and destroyed last, and the
    // shell never outlives what it draws on. Both get the same size, since the shell reports it to
    // the library while the surface holds the pixels.
    explicit Stage(int width = 320, int height = 480) : surface(width, height) {
        shell.surfaceWidth = width;
        shell.surfaceHeight = height;
        shell.start();
        screen = addChild(root(), 0);
        view = addView<View>(*screen, 0);
        root().activateChild(0);
        screen->showView(0);
    }

    /// From a red view with a green top-left corner to a blue one.
    void beginTransition(int kind, float seconds) {
        // The small green corner marks the old image's top-left, so a sample there tells whether
        // that image has moved or stayed in place. Kind and length are set before showView(1), the
        // call that starts the change.
        addShape(view, {0, 0, 320, 480}, redRGBA);
        addShape(view, {0, 0, 20, 20}, greenRGBA);
        addShape(addView<View>(*screen, 1), {0, 0, 320, 480}, blueRGBA);
        root().setViewTransition(kind);
        root().setViewTransitionDelay(seconds);
        screen->showView(1);
    }

    // Draws a single frame and reads it back. A test that needs time to pass calls nativeTick
    // before this.
    desktop::Picture render() {
        shell.call(KSR_RENDERER(nativeRender));
        return surface.capture();
    }

    desktop::Surface surface;
    PuzzleShell shell;
    ViewController* screen = nullptr;
    View* view = nullptr;
};

void expectPixels(const desktop::Picture& picture, const std::vector<Sample>& samples) {
    // Blending may round differently by a step or two, so each channel may be off by 2 out of 255.
    constexpr int kRounding = 2;
    for (const Sample& sample : samples) {
        const uint32_t actual = picture.at(sample.x, sample.y);
        // Channels are compared one at a time, because in the packed number a single step of red
        // would count as 65536. The shift binds tighter than the mask, so 16 isolates red, 8 green
        // and 0 blue.
        for (const int shift : {16, 8, 0}) {
            EXPECT_NEAR(actual >> shift & 0xFF, sample.color >> shift & 0xFF, kRounding)
                << "at " << sample.x << "," << sample.y << ": " << std::hex << actual;
        }
    }
}

// A 320 by 480 screen on 480 by 800 is scaled by 1.5, the smaller of 480/320 and 800/480, to 480
// by 720, which leaves 40 pixels above and below. The red square thus starts at (160 * 1.5, 40 +
// 240 * 1.5) = (240, 400) and is 15 pixels wide. The green one starts at 40 - 20 * 1.5 = 10,
// inside the upper margin, and is still visible there.
TEST(Canvas, CentresTheScreenOnTheSurfaceAndShowsTheMargins) {
    Stage stage(480, 800);
    addShape(stage.view, {160, 240, 10, 10}, redRGBA);
    addShape(stage.view, {0, -20, 10, 10}, greenRGBA);

    expectPixels(stage.render(), {{240, 400, kRed},
                                  {254, 414, kRed},
                                  {239, 400, kBlack},
                                  {240, 399, kBlack},
                                  {255, 415, kBlack},
                                  {0, 10, kGreen},
                                  {0, 9, kBlack}});

    // While paused, a render call must leave the view's shapes out of the picture.
    stage.shell.pause();
    expectPixels(stage.render(), {{240, 400, kBlack}});
}

TEST(Canvas, DrawsWhereTheOrientationSendsTheTouches) {
    Stage stage;
    addShape(stage.view, {30, 10, 4, 4}, redRGBA);
    // The sample at (32, 12), followed through the orientations: 1 is a half turn to (320 - 32,
    // 480 - 12), 2 a quarter turn to (12, 480 - 32), and 3 the opposite quarter turn to (320 - 12,
    // 32).
    const Sample cases[] = {{32, 12, kRed}, {288, 468, kRed}, {12, 448, kRed}, {308, 32, kRed}};
    for (const int orientation : {0, 1, 2, 3}) {
        Application::sharedAppSettings()->setInt(APP_SETTING_ORIENTATION, orientation);
        expectPixels(stage.render(), {cases[orientation]});
    }
}

TEST(Canvas, ShowsTheFrameRateOnceTheMeterHasAFont) {
    Stage stage;
    const desktop::Picture empty = stage.render();
    stage.shell.call(KSR_RENDERER(nativeDrawFps), 60);
    // Without a font the call must change no pixel, so the pictures are compared whole and without
    // tolerance.
    EXPECT_TRUE(stage.surface.capture() == empty);

    // The glyph of "0" is a blue square, that of "6" a red one.
    constexpr int kSide = 8;
    std::vector<uint8_t> picture;
    // The picture is 8 pixels wide and 16 high, four bytes each in the order red, green, blue,
    // alpha. The first 64 pixels, the upper square, are blue and the rest red.
    for (int pixel = 0; pixel < 2 * kSide * kSide; ++pixel) {
        const uint8_t blue = pixel < kSide * kSide ? 255 : 0;
        picture.insert(picture.end(), {blue, 0, static_cast<uint8_t>(255 - blue), 255});
    }
    Texture2D* glyphs = autoreleased(new Texture2D);
    glyphs->imageLoaded(picture.data(), kSide, 2 * kSide);
    glyphs->setScale(1, 1);
    glyphs->setQuadsCapacity(2);
    // Quads go by the position of their character in the map string "06": quad 0 is the upper
    // square for "0", quad 1 the lower for "6". The text "60" therefore shows red first and blue
    // to its right.
    const Rectangle quads[] = {{0, 0, kSide, kSide}, {0, kSide, kSide, kSide}};
    glyphs->setQuadAt(&quads[0], 0);
    glyphs->setQuadAt(&quads[1], 1);
    Application::sharedCanvas()->initFPSMeterWithFont(
        autoreleased(new Font)->initWithVariableSizeCharscharMapFileKerning(NSS(U"06"), glyphs,
                                                                            nullptr));

    stage.shell.call(KSR_RENDERER(nativeDrawFps), 60);
    expectPixels(stage.surface.capture(), {{4, 8, kBlack}, {8, 8, kRed}, {16, 8, kBlue}});
}

// At a quarter of the way a slide has covered 320 / 4 = 80 columns or 480 / 4 = 120 rows. Sliding
// left puts the border at 320 - 80 = 240, and the green corner has left the screen. Sliding right
// puts it at 80, where the corner now covers columns 80 to 99.
TEST(Transitions, DrawBothImagesByTheirProgress) {
    // A fade spends its first half on the old view and its second on the new one, so 250 and 750
    // both show a view at half strength. The crossfade draws the old view at 0.75 and the new one
    // over it at 0.25: red is 255 * 0.75 * 0.75 = 143 (0x8F), blue 255 * 0.25 = 64 (0x40). Times
    // past the end show the new view, and an unknown kind draws neither.
    const struct {
        int kind;
        int milliseconds;  ///< Out of 1000.
        std::vector<Sample> samples;
    } cases[] = {
        {TRANSITION_SLIDE_LEFT, 250, {{239, 100, kRed}, {240, 100, kBlue}, {5, 5, kRed}}},
        {TRANSITION_SLIDE_RIGHT, 250, {{79, 100, kBlue}, {80, 100, kRed}, {85, 5, kGreen}}},
        {TRANSITION_SLIDE_UP, 250, {{100, 359, kRed}, {100, 360, kBlue}}},
        {TRANSITION_SLIDE_DOWN, 250, {{100, 119, kBlue}, {100, 120, kRed}, {5, 125, kGreen}}},
        {TRANSITION_SLIDE_LEFT, 1500, {{0, 0, kBlue}, {319, 479, kBlue}}},
        {TRANSITION_FADE_BLACK, 250, {{100, 100, 0x800000}, {5, 5, 0x008000}}},
        {TRANSITION_FADE_BLACK, 750, {{100, 100, 0x000080}}},
        {TRANSITION_FADE_BLACK, 1500, {{100, 100, kBlue}}},
        {TRANSITION_FADE_WHITE, 250, {{100, 100, 0xFF8080}}},
        {TRANSITION_CROSSFADE, 250, {{100, 100, 0x8F0040}}},
        {99, 250, {{100, 100, kBlack}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " at " << row.milliseconds);
        Stage stage;
        stage.beginTransition(row.kind, 1);
        stage.shell.call(KSR_RENDERER(nativeTick), row.milliseconds);
        expectPixels(stage.render(), row.samples);
    }
}

// No tick is sent, so the very first frame must already be the new view.
TEST(Transitions, OfNoLengthShowTheNewView) {
    for (const int kind : {TRANSITION_SLIDE_UP, TRANSITION_FADE_WHITE}) {
        Stage stage;
        stage.beginTransition(kind, 0);
        expectPixels(stage.render(), {{100, 100, kBlue}});
    }
}

TEST(Transitions, FadeFromThePlainColourWhenTheOldViewWasNotGrabbed) {
    Stage stage;
    // With the view hidden first, the change has no old picture to start from, and at progress 0
    // the fade shows its plain white.
    stage.screen->hideActiveView();
    root().setViewTransition(TRANSITION_FADE_WHITE);
    stage.screen->showView(0);
    expectPixels(stage.render(), {{100, 100, 0xFFFFFF}});
}

TEST(Transitions, StartFromExactlyTheOldFrameAlsoInANewContext) {
    Stage stage(480, 800);
    // Both shapes reach past the 320 by 480 screen into the margins, so a grabbed image that
    // covered only the screen would differ from the old frame.
    addShape(stage.view, {-10, -30, 100, 100}, redRGBA);
    addShape(stage.view, {300, 400, 100, 200}, greenRGBA);
    const desktop::Picture before = stage.render();
    const auto loseContext = [&] {
        stage.shell.pause();
        stage.surface.replaceContext();
        stage.shell.resume();
    };

    loseContext();
    // The view is shown again over itself and no tick follows. At progress 0 the fade has to
    // reproduce the old frame to the last bit, hence the exact comparison.
    root().setViewTransition(TRANSITION_FADE_BLACK);
    stage.screen->showView(0);
    EXPECT_TRUE(stage.render() == before);

    // This time the context goes while the transition is running, so the old picture must still be
    // drawable in the new one.
    loseContext();
    EXPECT_TRUE(stage.render() == before);
}

TEST(ShapeElements, AreFilledOrOutlinedUnderTheirChildren) {
    Stage stage;
    // The half-pixel offset runs the outline through pixel centres, so its left edge fills column
    // 10 instead of falling between two columns.
    RectangleElement* frame = addShape(stage.view, {10.5f, 10.5f, 40, 40}, redRGBA);
    frame->solid = false;
    // The child's position counts from the screen's corner, not from the frame's: it covers x 5 to
    // 14 and y 20 to 29. It thus lies across the left edge, and green at (10, 25) proves that
    // children are drawn last.
    addShape(frame, {5, 20, 10, 10}, greenRGBA);
    addShape<CircleElement>(stage.view, {100, 100, 20, 50}, blueRGBA);
    addShape<CircleElement>(stage.view, {200, 100, 20, 20}, blueRGBA)->solid = false;

    const desktop::Picture picture = stage.render();
    expectPixels(picture, {{10, 40, kRed}, {30, 30, kBlack}, {10, 25, kGreen}});
    // The samples fit a radius of 20, the full width, around (120, 120); the height of 50 does not
    // move the centre. (138, 120) is 18 away and filled, (141, 120) is 21 away, and the corner
    // (102, 102) about 25.
    expectPixels(picture, {{120, 120, kBlue},
                           {138, 120, kBlue},
                           {141, 120, kBlack},
                           {102, 102, kBlack},
                           {220, 120, kBlack}});
    // The rim at x = 240 may land on either neighbouring column. Joining both pixels accepts
    // either one, as long as nothing but blue is there.
    EXPECT_EQ(picture.at(239, 122) | picture.at(240, 122), kBlue);
}

}  // namespace
}  // namespace support
