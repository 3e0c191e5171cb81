/*
 * Checks how animations keep time, draw, collide, share frames and load from files. Most timing
 * tests build an animation from bare delays with withDelays(), step it with play() and compare the
 * trace of frame positions. The playing state lives in a clip apart from the entries, so copies
 * can share entries and still run on their own. Reference counts are compared throughout:
 * GetRefCount() gives the references beyond the first, so 0 means a single holder.
 */
#include "hollin/gfx/frame/animation.h"

#include "hollin/gfx/frame/animation_player.h"
#include "tests/hollin/gfx/frames/recording_image.h"
#include "tests/hollin/gfx/frames/sprite_scene.h"

namespace {

using formats::Bytes;
using formats::PzaFile;

// The entries have no frame and no offset, which is enough for timing. An empty list makes an
// animation without frames.
Ref<CGxPZxAni> withDelays(const std::vector<uint8_t>& delays) {
    std::vector<AniEntry> entries;
    for (const uint8_t delay : delays) {
        entries.push_back({nullptr, 0, 0, delay});
    }
    auto ani = makeRef<CGxPZxAni>(true);
    ani->setEntries(entries);
    return ani;
}

/// The frame after each tick, followed by '!' while the at-end flag is set.
std::string play(CGxPZxAni& ani, int ticks) {
    std::string trace;
    for (int i = 0; i < ticks; ++i) {
        ani.DoPlay();
        trace += std::to_string(ani.currentFramePos());
        trace += ani.clip()->flags & ANI_AT_END ? "!" : "";
    }
    return trace;
}

TEST(Animation, EachFrameShowsForItsDelay) {
    // In the first row frame 0 is left on the third tick, and frame 1, with delay 0, still shows
    // for one tick. Without looping the last frame stays and keeps the at-end flag; with looping
    // the flag is set on the wrap to frame 0 and lasts until frame 1. The extra delay is added to
    // each delay in a byte: with 255, the delays 3, 2 and 9 become 2, 1 and 8 ticks.
    const struct {
        std::vector<uint8_t> delays;
        uint8_t extraDelay;
        bool loop;
        const char* trace;
        uint8_t state;
    } cases[] = {
        {{3, 0, 2}, 0, false, "001222!2!2!2!", ANI_STOPPED},
        {{3, 0, 2}, 0, true, "001220!0!0!1", ANI_PLAYING},
        {{0, 0}, 2, true, "0110!0!110!0!", ANI_PLAYING},
        {{3, 2, 9}, 255, true, "012222222", ANI_PLAYING},
        {{}, 0, true, "000000000", ANI_PLAYING},
    };
    for (const auto& expected : cases) {
        const auto ani = withDelays(expected.delays);
        ani->clip()->extraDelay = expected.extraDelay;
        ani->Play(expected.loop);
        EXPECT_EQ(play(*ani, 9), expected.trace);
        EXPECT_EQ(ani->clip()->flags & (ANI_STOPPED | ANI_PLAYING), expected.state);
    }
}

TEST(Animation, PlayPauseAndStopRespectTheState) {
    const auto ani = withDelays({1, 1, 1});
    // Pausing before the first Play() leaves nothing behind that would keep Play() from starting.
    ani->Pause(true);
    EXPECT_EQ(play(*ani, 1), "0");
    EXPECT_TRUE(ani->Play(false));
    // Play() refuses while the animation is running, and the refused call does not turn looping
    // on: the run below still ends on frame 2.
    EXPECT_FALSE(ani->Play(true));
    EXPECT_EQ(play(*ani, 1), "1");
    ani->Pause(true);
    EXPECT_EQ(play(*ani, 2), "11");
    ani->Pause(false);
    // The two paused ticks did not count, so the first tick after resuming goes from frame 1 to
    // frame 2.
    EXPECT_EQ(play(*ani, 3), "22!2!");
    ani->Stop(true);
    EXPECT_EQ(play(*ani, 1), "0");

    // Without a clip there is no state to change, and the calls below have to do nothing rather
    // than fail.
    ani->DeleteAniClip();
    EXPECT_FALSE(ani->Play(true));
    ani->DoPlay();
    ani->Pause(true);
    ani->Stop(true);
}

TEST(Animation, PositionsAreCheckedAndCountedInTicks) {
    const auto ani = withDelays({0, 4});
    ani->clip()->extraDelay = 1;
    EXPECT_EQ(ani->GetTotalDelayFrameCount(), 7);
    // SetCurrentFramePos() returns the position it replaces, or -1 when the new one is out of
    // range and nothing moves.
    EXPECT_EQ(ani->SetCurrentFramePos(2), -1);
    EXPECT_EQ(ani->SetCurrentFramePos(1), 0);
    // Jumping to the last frame sets the at-end flag without a tick, and jumping back to the first
    // clears it.
    EXPECT_TRUE(ani->clip()->flags & ANI_AT_END);
    ani->SetCurrentDelayPos(4);
    ani->SetCurrentDelayPos(5);
    EXPECT_EQ(ani->GetCurrentDelayFrameCount(), 5);
    EXPECT_EQ(ani->SetCurrentFramePos(0), 1);
    EXPECT_FALSE(ani->clip()->flags & ANI_AT_END);
    // An animation without frames answers 0 here, not -1.
    EXPECT_EQ(withDelays({})->SetCurrentFramePos(3), 0);
}

TEST(Animation, AStateFromALongerAnimationStandsOnTheLastFrame) {
    // The clip is declared before the animation, so it is still alive when the animation is
    // destroyed.
    tagAniClip clip{200, 0, ANI_PLAYING | ANI_LOOP, 0};
    const auto ani = withDelays({3, 2});
    ani->DeleteAniClip(&clip);
    // Position 200 is brought down to frame 1, the last one. The count is 3 because the three
    // ticks of frame 0 lie before it.
    EXPECT_EQ(ani->GetCurrentDelayFrameCount(), 3);
    EXPECT_EQ(play(*ani, 2), "10!");
}

TEST(Animation, TheFrameIsDrawnMeasuredAndHitAtItsOffset) {
    Blits blits;
    auto* frame = new CGxPZxFrameBB;
    frame->setParts({{new RecordingImage(blits), 1, 2, {}}});
    frame->setBoxes({BOX_KIND_LARGE, 1, {{0, 0, 2, 2}}});
    frame->CalcFrameRect();
    CGxPZxAni ani(true);
    ani.setEntries(std::vector<AniEntry>(201, {nullptr, 10, -7, 1}));
    // Both slots get the same frame, but only the bound one takes over the reference from `new`;
    // the borrowed one does not hold it.
    ani.bindFrame(200, frame);
    ani.borrowFrame(3, frame);

    // The animation still stands on entry 0, which has no frame, so this call records no blit.
    ani.Draw(100, 50);
    ani.SetCurrentFramePos(200);
    // Enlarging by 2 doubles the offset and the part's position: x is 100 + (10 + 1) * 2 = 122 and
    // y is 50 + (-7 + 2) * 2 = 40.
    ani.Draw(100, 50, DRAWOP_ENLARGE, 2);
    // The flip mirrors the part but not the entry's offset. With an image 10 wide, x is 100 + 10 -
    // 1 - 10 = 99.
    ani.Draw(100, 50, DRAWOP_FLIP, FLIP_LEFT_RIGHT);
    ani.DrawFast(100, 50, DRAWOP_ENLARGE, -2);
    EXPECT_EQ(blits, (Blits{{122, 40, DRAWOP_ENLARGE, 2},
                            {99, 45, DRAWOP_FLIP, FLIP_LEFT_RIGHT},
                            {106, 49, DRAWOP_ENLARGE, -2}}));

    TGXRECT rect;
    ani.GetCurrentPlayFrameRect(100, 50, rect, DRAWOP_FLIP, FLIP_LEFT_RIGHT);
    EXPECT_EQ(rect, makeRect(99, 45, 10, 6));
    int x = 100;
    int y = 50;
    ani.GetCurrentPlayFrameScreenPos(x, y);
    EXPECT_EQ(makePoint(x, y), makePoint(111, 45));

    // The frame's box reaches from (10, -7) to (12, -5), so this rectangle only touches its
    // corner, and touching counts.
    const TGXRECT corner = {12, -5, 1, 1};
    // The top byte of the result is the frame position, 200 or 0xC8. It has to be read as
    // unsigned.
    EXPECT_EQ(CGxPZxAni::Intersect(&ani, 0, 0, 10, -7, HIT_TEST_ATTACK), 0xC8000002u);
    EXPECT_EQ(CGxPZxAni::Intersect(&ani, 0, 0, 0, 0, HIT_TEST_ATTACK), 0u);
    EXPECT_EQ(CGxPZxAni::CollisionDetect(&ani, 0, 0, &corner, HIT_TEST_ATTACK), 0xC8000002u);
    CGxPZxAni other(&ani, true);
    other.SetCurrentFramePos(3);
    // Moved by (2, 2), the other animation's box starts at (12, -5) and again touches only the
    // corner.
    const uint32_t hit = CGxPZxAni::CollisionDetect(&ani, 0, 0, &other, 2, 2, 0);
    EXPECT_EQ(CGxPZxAni::GetAniFrameCountMe(hit), 200);
    EXPECT_EQ(CGxPZxAni::GetAniFrameCountOpp(hit), 3);
    EXPECT_EQ(CGxPZxAni::GetCollisionResult(hit), HIT_ATTACK_ATTACK);
}

TEST(Animation, CopiesShareTheFramesWhateverBecomesOfTheirState) {
    const auto frame = makeRef<CGxPZxFrame>();
    auto original = withDelays({1, 1});
    // Detach() hands the animation a reference of its own, while the test keeps `frame`.
    original->bindFrame(0, Ref(frame).Detach());

    CGxPZxAni** copies = original->DuplicateEx(2);
    copies[0]->Play(true);
    // Only the first copy was started, so it moves to frame 1 while the second stays on 0.
    EXPECT_EQ(play(*copies[0], 1) + play(*copies[1], 1), "10");
    EXPECT_TRUE(copies[1]->clip()->flags & ANI_SHARED_ENTRIES);
    // The shared mark sits in the clip's flags. Replacing the clip before the copy is deleted
    // checks that the copy still leaves the frames to their owner.
    copies[1]->CreateAniClip();
    CGxPZxAni::DeleteDuplicateArray(&copies, 2);
    EXPECT_EQ(copies, nullptr);
    EXPECT_EQ(original->frameAt(0), frame.Get());
    EXPECT_EQ(frame->GetRefCount(), 1);

    // A copy may outlive the animation whose entries it shares. It then reports no frames instead
    // of reaching into entries that are gone.
    CGxPZxAni survivor(original.Get(), true);
    original.Reset();
    EXPECT_EQ(frame->GetRefCount(), 0);
    EXPECT_EQ(survivor.frameCount(), 0);
}

TEST(AniPlayer, StepsEveryRegistrationAndRewindsWhatItDrops) {
    const auto twice = withDelays({1, 1, 1, 1});
    const auto stranger = withDelays({1, 1});
    twice->Play(true);
    stranger->Play(true);
    CGxAniPlayer player;
    EXPECT_FALSE(player.RegisterAni(nullptr));
    player.RegisterAni(twice.Get());
    player.RegisterAni(twice.Get());
    player.DoPlay();
    // Two registrations mean two steps in one DoPlay().
    EXPECT_EQ(twice->currentFramePos(), 2);

    EXPECT_FALSE(player.UnregisterAni(stranger.Get()));
    EXPECT_TRUE(stranger->clip()->flags & ANI_PLAYING);
    // This removes one of the two registrations and stops the animation, which is why Play()
    // succeeds again and the next DoPlay() takes a single step from 0.
    EXPECT_TRUE(player.UnregisterAni(twice.Get()));
    EXPECT_TRUE(twice->Play(true));
    player.DoPlay();
    EXPECT_EQ(twice->currentFramePos(), 1);
}

using AnimationFile = SpriteScene;

// clang-format off
const Bytes kHandWrittenFile = {
    'P', 'Z', 'A', 1, 0, 1, 0, 11, 0, 0, 0,  // One animation, at offset 11.
    2,
    2, 1, 3, 0xFF, 0xFF, 5, 0, 3, 7, 8, 9,   // Frame 258 for 3 ticks at (-1, 5); 3 unused bytes.
    4, 0, 6, 0, 1, 0, 0, 0,                  // Frame 4 for 6 ticks at (256, 0).
};
// clang-format on

TEST_F(AnimationFile, AHandWrittenFileIsWhatTheParserReadsAndTheWriterWrites) {
    for (const auto source : {GXPZX_SRC_RESOURCE, GXPZX_SRC_FILESTREAM}) {
        const auto animations = open(new CGxPZAMgr, kHandWrittenFile, source);
        CGxPZA& file = *animations->GetContainer();
        // Frame numbers are kept only on request, and the request has to come before LoadAni() for
        // GetAniFrameIndex() to answer below.
        file.SetKeepIndexes(true);
        const auto ani = held(animations->LoadAni(0, nullptr, nullptr));
        // The checks come after Close(), so the loaded animation and the kept indexes must not
        // depend on the open source.
        animations->Close();
        ASSERT_TRUE(ani);
        EXPECT_EQ(ani->clip(), nullptr);
        EXPECT_EQ(ani->GetTotalDelayFrameCount(), 9);
        EXPECT_EQ(makePoint(ani->entry(0)->x, ani->entry(0)->y), makePoint(-1, 5));
        EXPECT_EQ(ani->entry(1)->x, 256);
        EXPECT_EQ(file.GetAniFrameIndex(0, 0), 258);
        EXPECT_EQ(file.GetAniFrameIndex(0, 1), 4);
        EXPECT_EQ(file.GetAniFrameIndex(0, 2), -1);
    }
    PzaFile file;
    file.add({{258, 3, -1, 5, {7, 8, 9}}, {4, 6, 256, 0}});
    EXPECT_EQ(writeStandAlone(writePza(file)), kHandWrittenFile);
}

TEST_F(AnimationFile, EntriesBeyondTheCapacityAreBoundAndLogged) {
    const auto frames = open(new CGxPZFMgr, formats::writePzf({{{}, {}}}));
    PzaFile file;
    file.at(0).resize(255);
    file.at(0).back().frame = 1;
    const auto ani = held(open(new CGxPZAMgr, writePza(file))->LoadAni(0, frames.Get(), nullptr));

    EXPECT_EQ(ani->frameAt(254), frames->GetFrame(1));
    EXPECT_EQ(frames->GetFrame(0)->GetRefCount(), 254);
    // The index buffer holds 100 numbers, so entries 100 to 254 log one line each, 155 in all,
    // though their frames are still bound.
    ASSERT_EQ(m_log.size(), 155u);
    EXPECT_EQ(m_log.back(),
              "::: CGxPZA::GetFrameIndex( 254(100) ) - Buffer index number overflow! :::\r\n");
}

TEST_F(AnimationFile, ChangedFramesAreNeitherHeldNorReleased) {
    const auto own = open(new CGxPZFMgr, formats::writePzf({{{}, {}, {}}}));
    const auto lent = open(new CGxPZFMgr, formats::writePzf({{{}, {}}}));
    lent->LoadFrameAll(nullptr);
    auto animations = open(new CGxPZAMgr, formats::writePza({{formats::evenlyTimed({1, 2}, 1)}}));
    animations->GetContainer()->SetKeepIndexes(true);
    CGxPZxAni* ani = animations->LoadAniAll(own.Get(), nullptr)[0];

    // Frames are looked up again by the kept indexes 1 and 2. The lent file has only two frames,
    // so index 2 finds nothing.
    animations->ChangeAniFrameAll(lent.Get());
    EXPECT_EQ(ani->frameAt(0), lent->GetFrame(1));
    EXPECT_EQ(ani->frameAt(1), nullptr);
    EXPECT_EQ(lent->GetFrame(1)->GetRefCount(), 0);

    ani->CreateAniClip();
    CGxPZAMgr::ClearAllANICLIPEx(animations.Get());
    EXPECT_EQ(ani->clip(), nullptr);

    // Destroying the animations must not release the lent frames, which they never held. Their own
    // frames are back to the manager's single reference as well.
    animations.Reset();
    EXPECT_EQ(lent->GetFrame(1)->GetRefCount(), 0);
    EXPECT_EQ(own->GetFrame(1)->GetRefCount(), 0);
}

TEST_F(AnimationFile, PresetAnimationsAreFilledInPlace) {
    // Declared before the manager, so the array outlives the table that points into it. It has
    // room for one of the file's two animations, and the second slot stays null.
    CGxPZxAni presets[1];
    const auto animations = open(new CGxPZAMgr, writePza(PzaFile{{{{0, 7}}, {{0, 8}}}}));
    animations->GetContainer()->CreateParser()->SetPresetAnimations(presets, 1);
    CGxPZxAni** table = animations->LoadAniAll(nullptr, nullptr);
    EXPECT_EQ(table[0], &presets[0]);
    EXPECT_EQ(table[1], nullptr);
    EXPECT_EQ(presets[0].GetTotalDelayFrameCount(), 7);
}

}  // namespace
