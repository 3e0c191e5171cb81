// The footballers' sample sprites, as the game draws them.

#include <gtest/gtest.h>

#include <set>

#include "hollin/match/draw/player_images.h"
#include "tests/support/hollin/hollin_services.h"

namespace {

// The background colour, which counts as empty; a sprite pixel of exactly this colour would not be
// counted as ink.
constexpr Pixel16 kGrass = 0x3CC8;
constexpr int kCellWidth = 70;
constexpr int kCellHeight = 80;
constexpr int kFeetX = 35;
constexpr int kFeetY = 58;
/// Pixels of a whole figure, however he lies.
constexpr int kLeastInk = 200;
constexpr int kLastShopHead = 18;
constexpr int kKitPalettes = 23;

using Picture = std::vector<Pixel16>;

int inkOf(const Picture& picture) {
    return static_cast<int>(picture.size() - std::count(picture.begin(), picture.end(), kGrass));
}

// Draws player 0 into a small cell at the top left of the screen and copies the cell out as a
// `Picture`, so figures can be counted, compared and kept in sets.
class Footballers : public testing::Test {
protected:
    // Called while `services` is being initialised, so the samples are in place before the
    // services are built on the shell.
    static support::HollinShell& withSamples(support::HollinShell& shell) {
        shell.addSampleAssets();
        return shell;
    }

    // Forgets misses from the set-up, so that a test sees only those it caused.
    Footballers() { shell.assetsMissed.clear(); }

    // Adds the look at the end of the kind's list and points player 0 at it, then loads the images
    // again. Other kinds keep what they had, so successive calls build up an outfit.
    void wear(int kind, int look) {
        CScPlayerImg::Variants& variants = images.m_variants[kind];
        images.m_outfits[0].variant[kind] = variants.count;
        variants.looks[variants.count++] = static_cast<uint8_t>(look);
        images.Load(true);
    }

    template <class Drawing>
    Picture pictureOf(Drawing drawing) {
        for (int y = 0; y < kCellHeight; ++y) {
            std::fill_n(&services.at(0, y), kCellWidth, kGrass);
        }
        drawing();
        Picture picture;
        for (int y = 0; y < kCellHeight; ++y) {
            // The address at column 70 serves as the end of the row's range and is not read.
            picture.insert(picture.end(), &services.at(0, y), &services.at(kCellWidth, y));
        }
        return picture;
    }

    Picture drawn(int animation, bool mirrored = false) {
        return pictureOf([&] { images.Draw(0, animation, mirrored, kFeetX, kFeetY); });
    }

    std::vector<Picture> played(int animation) {
        std::vector<Picture> ticks;
        images.restart(0, animation);
        // The limit on the size stops an animation that never ends; the test then sees more ticks
        // than it accepts.
        while (!images.hasEnded(0) && ticks.size() <= MOTION_COLUMN_COUNT) {
            ticks.push_back(drawn(animation));
            // Drawing does not advance the animation, so both pictures show the same tick.
            // Mirroring may move pixels but neither lose nor add any, so nothing is cut off at the
            // cell's edge.
            EXPECT_EQ(inkOf(drawn(animation, true)), inkOf(ticks.back())) << animation;
            images.DoPlay(0, animation);
        }
        return ticks;
    }

    support::HollinShell shell;
    support::HollinServices services{withSamples(shell)};
    CScPlayerImg images;
};

TEST_F(Footballers, EveryMotionShowsAWholeFigureAndIsTimedAlikeInEveryDirection) {
    images.Load(true);
    for (int motion = 0; motion < kMotionCount; ++motion) {
        SCOPED_TRACE(motion);
        std::set<std::vector<Picture>> views;
        for (int direction = 0; direction < kDrawnDirections; ++direction) {
            // Animations are numbered by motion first: with d directions, direction 1 of motion 2
            // is 2 * d + 1. The set drops equal sequences, so its size shows whether each
            // direction looks different.
            views.insert(played(motion * kDrawnDirections + direction));
        }
        ASSERT_EQ(views.size(), size_t{kDrawnDirections});
        for (const std::vector<Picture>& ticks : views) {
            // A set has no order of directions, but comparing each length with the first one still
            // proves that they are all equal.
            EXPECT_EQ(ticks.size(), views.begin()->size());
            EXPECT_LE(ticks.size(), MOTION_COLUMN_LAST_TICK + 1u);
            for (const Picture& picture : ticks) {
                EXPECT_GT(inkOf(picture), kLeastInk);
            }
        }
    }
    EXPECT_TRUE(shell.assetsMissed.empty());
}

TEST_F(Footballers, EveryHeadLooksDifferent) {
    std::set<Picture> seen;
    for (int head = 0; head <= kLastShopHead; ++head) {
        wear(IMAGE_HEAD, head);
        // Inserting fails if an earlier head gave the same picture.
        EXPECT_TRUE(seen.insert(drawn(0)).second) << head;
    }
    EXPECT_TRUE(shell.assetsMissed.empty());
}

TEST_F(Footballers, EveryColourOfEveryLayerLooksDifferent) {
    const std::pair<eImageKind, int> kColours[] = {{IMAGE_HEAD, 5},
                                                   {IMAGE_ARMS, 3},
                                                   {IMAGE_LEGS, 3},
                                                   {IMAGE_SHIRT, kKitPalettes},
                                                   {IMAGE_SHORTS, kKitPalettes},
                                                   {IMAGE_SOCKS, kKitPalettes}};
    // The colours need a head that can take them, so this look is put on before the loop.
    wear(IMAGE_HEAD, kLastColouredHead);
    for (const auto& [kind, count] : kColours) {
        std::set<Picture> seen;
        for (int colour = 1; colour <= count; ++colour) {
            // A colour takes effect at the next drawing, without loading again. Each layer keeps
            // its last colour while the following layers are tried, so within one set only a
            // single layer changes.
            images.m_outfits[0].appearance.colour[kind] = static_cast<uint8_t>(colour);
            EXPECT_TRUE(seen.insert(drawn(0)).second) << kind << " in " << colour;
        }
    }
}

TEST_F(Footballers, EachAceHasHisOwnLookInEveryLayer) {
    constexpr int kWindUp = MOTION_FIRST_WIND_UP * kDrawnDirections;
    std::set<Picture> seen;
    // The looks are put on layer by layer over the previous ace, so most pictures are mixtures of
    // two. One set serves all four aces: a layer that looked the same as the one it replaced would
    // repeat a picture. Only after the inner loop is the ace complete, and then each of his
    // animations is drawn.
    for (int look = kFirstAceLook; look < kFirstAceLook + 4; ++look) {
        for (int kind = 0; kind < IMAGE_KIND_COUNT; ++kind) {
            wear(kind, look);
            EXPECT_TRUE(seen.insert(drawn(kWindUp)).second) << look << " of " << kind;
        }
        for (int animation = 0; animation < kMotionCount * kDrawnDirections; ++animation) {
            EXPECT_GT(inkOf(drawn(animation)), kLeastInk) << look << " in " << animation;
        }
    }
    EXPECT_TRUE(shell.assetsMissed.empty());
}

TEST_F(Footballers, ThePortraitsFewFramesShowAllOfStandingAndRunning) {
    constexpr int kHead = 3;
    const auto standAndRun = [&](bool allAnimations) {
        // Starting from `Init` makes the two calls independent, so the comparison holds whichever
        // of them runs first.
        images.Init();
        images.UpdateImageInfo(0, kHead);
        // With false only part of the animations is loaded; standing and running must still match
        // the full set, tick for tick.
        images.Load(allAnimations);
        return std::pair{played(MOTION_STAND), played(MOTION_RUN * kDrawnDirections)};
    };
    EXPECT_TRUE(standAndRun(false) == standAndRun(true));
}

}  // namespace
