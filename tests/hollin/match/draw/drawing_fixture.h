// A match in open play, and ways to see what one drawing call puts on the screen.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/draw/overlays.h"
#include "tests/support/hollin/hollin_match.h"

/// What was drawn over a plain background.
class Drawn {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;
    // A pixel of this colour counts as not drawn, so a drawing that uses the colour itself would
    // go unnoticed there.
    static constexpr Pixel16 kBackground = 0x8811;

    // Runs the drawing once, at once, on a cleared screen and keeps a copy of the pixels, so later
    // drawings cannot change the result. Any state that the drawing advances moves on by one call.
    template <class Drawing>
    explicit Drawn(Drawing drawing) {
        Pixel16* screen = CGsGraphics::instance().GetFrameBufferPtr(0, 0);
        std::fill_n(screen, kWidth * kHeight, kBackground);
        drawing();
        m_pixels.assign(screen, screen + kWidth * kHeight);
    }

    Pixel16 at(int x, int y) const { return m_pixels[y * kWidth + x]; }
    int count(Pixel16 pixel) const { return std::count(m_pixels.begin(), m_pixels.end(), pixel); }
    bool isEmpty() const { return count(kBackground) == kWidth * kHeight; }

    /// Whether `detail` drew something, and all of it is here too.
    bool shows(const Drawn& detail) const {
        // An expected detail that draws nothing would otherwise be found in every picture, and a
        // test with a missing package would pass.
        return !detail.isEmpty() &&
               std::equal(m_pixels.begin(), m_pixels.end(), detail.m_pixels.begin(),
                          [](Pixel16 own, Pixel16 wanted) {
                              // Background in the expected picture means that anything may be
                              // there.
                              return wanted == kBackground || own == wanted;
                          });
    }
    // Two empty pictures are not equal by this test, because shows rejects an empty detail.
    bool isExactly(const Drawn& other) const { return shows(other) && other.shows(*this); }

private:
    std::vector<Pixel16> m_pixels;
};

class MatchDrawing : public testing::Test {
protected:
    // The match is a member and so already built when this body runs. A test that needs another
    // kind of match calls begin again.
    MatchDrawing() { begin(support::exhibitionSetup()); }

    /// The centre spot is then in the middle of the screen.
    void begin(const MatchSetup& setup) {
        game.start(setup);
        game.kickOff();
        // The camera is fixed and the input cleared after the kick-off, so that positions on the
        // screen can be worked out and no key appears pressed.
        match().m_camera = {{0, 0}, {240, 160}};
        match().m_input = {};
    }

    CScGameState& match() { return game.state(); }
    MatchAssets& assets() { return match().m_assets; }

    // Sets the type and frame and leaves the rest of the stage, such as the cursor, as the test
    // has set it.
    Drawn overlayOf(eGameStateType stage, int frame) {
        match().m_stage.type = stage;
        match().m_stage.frame = frame;
        return Drawn([&] { drawStageOverlay(match()); });
    }
    static Drawn frameOf(MatchPackage& package, int frame, int x, int y) {
        return Drawn([&] { package.load().drawFrame(frame, x, y); });
    }
    Drawn uiFrame(int frame, int x, int y) { return frameOf(assets().ui, frame, x, y); }
    static Drawn text(const char* words, int x, int y, Pixel16 color) {
        return Drawn([&] { drawParagraph(words, x, y, 0, color); });
    }

    support::HollinMatch game;
};
