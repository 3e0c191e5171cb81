/*
 * Checks the sound player through the calls it makes to the shell. Sounds started with Play reach
 * OnSoundPlay, while PlaySound loads a clip file whose progress arrives through ClipCB. Run is the
 * periodic step that starts reserved sounds and brings the music back after a clip. The global
 * volumes differ, 60 for music and 20 for effects, so a logged call shows which one was used.
 */
#include "hollin/gamesys/sound/sound.h"

#include <gmock/gmock.h>

#include "tests/support/hollin/hollin_shell.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundPlayer : public testing::Test {
protected:
    SoundPlayer() {
        sound.SetGlobalVolumeBgm(60);
        sound.SetGlobalVolumeSfx(20);
    }

    /// Since the last call.
    std::vector<std::string> played() {
        auto calls = shell.callsOf("OnSoundPlay");
        // Clears the whole call log, including calls other than OnSoundPlay.
        shell.calls.clear();
        return calls;
    }

    support::HollinShell shell;
    CGsSound sound{CLIP_MA3, "sound", 250};
};

TEST_F(SoundPlayer, OnlyThePostAndTheClickTakeTheEffectVolume) {
    for (const int id : {102, 201, 108}) {
        sound.Play(id, 100);
    }
    EXPECT_THAT(played(), ElementsAre("OnSoundPlay(102, 20, false)", "OnSoundPlay(201, 20, false)",
                                      "OnSoundPlay(108, 60, false)"));
}

TEST_F(SoundPlayer, SilencedMusicIsSentTwiceAndResumesUntilItIsStopped) {
    // Volumes are limited to 0 to 100: -5 is sent as 0, and 150 below as 100.
    sound.SetGlobalVolumeBgm(-5);
    sound.Play(13, 100, true);
    EXPECT_THAT(played(), ElementsAre("OnSoundPlay(13, 0, true)", "OnSoundPlay(13, 0, true)"));
    sound.SetGlobalVolumeBgm(150);
    sound.Stop();
    sound.Resume();
    EXPECT_THAT(played(), ElementsAre("OnSoundPlay(13, 100, true)"));
    // Stop leaves the music to be resumed, but this call also forgets it.
    sound.ForcedStopBGM();
    sound.Resume();
    EXPECT_THAT(shell.calls, IsEmpty());
}

TEST_F(SoundPlayer, AReservationPlaysOnceUnlessSomethingComesBetween) {
    sound.Reserve(110);
    sound.Run();
    sound.Run();
    EXPECT_THAT(played(), ElementsAre("OnSoundPlay(110, 60, false)"));
    sound.Reserve(110);
    sound.Play(105);
    sound.Run();
    sound.Reserve(110);
    sound.Suspend();
    sound.Run();
    EXPECT_THAT(played(), ElementsAre("OnSoundPlay(105, 60, false)"));

    sound.Reserve(110);
    sound.m_vibrationRequested = true;
    // A requested vibration uses up this run. The reservation survives and plays on the next one.
    sound.Run();
    EXPECT_THAT(played(), IsEmpty());
    sound.Run();
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(SoundPlayer, TheMusicComesBackADelayAfterAClipHasEnded) {
    shell.addAsset("sound/007.mmf", {1, 2, 3});
    sound.Play(MUSIC_MENU, -1, true);
    played();
    // There is no file for sound 8. The number is padded to three digits, as in 007.mmf.
    EXPECT_FALSE(sound.PlaySound(8, -1, false));
    ASSERT_TRUE(sound.PlaySound(7, -1, false));
    CGsSoundClip::ClipCB(nullptr, CLIP_STATE_STARTED);
    EXPECT_TRUE(sound.IsPlaying());
    // An error ends the clip like a normal end: its data is released and the wait for the music
    // begins.
    CGsSoundClip::ClipCB(nullptr, CLIP_STATE_ERROR);
    EXPECT_FALSE(sound.IsPlaying() || sound.clip().hasData());

    // The run at 0 comes right after the clip's end, and 249 is one millisecond short of the
    // delay.
    for (const int milliseconds : {0, 249}) {
        shell.passTime(milliseconds);
        sound.Run();
    }
    EXPECT_THAT(played(), IsEmpty());
    shell.passTime(1);
    sound.Run();
    sound.Run();
    EXPECT_THAT(played(), ElementsAre("OnSoundPlay(2, 60, true)"));
}

TEST_F(SoundPlayer, VibratesOnlyWhenSwitchedOn) {
    sound.Vibrator(600, 80);
    sound.m_vibrationOn = false;
    sound.Vibrator(700, 80);
    EXPECT_THAT(shell.callsOf("OnVibrate"), ElementsAre("OnVibrate(600)"));
}

TEST_F(SoundPlayer, AdaptsToPhoneModels) {
    EXPECT_TRUE(quirksOfPhone("SCH-W777").destroyClipOnSuspend);
    EXPECT_FALSE(quirksOfPhone("SCH-W4200").destroyClipOnSuspend);
    EXPECT_TRUE(cannotLoopContinuously("EV-W250"));
    EXPECT_FALSE(cannotLoopContinuously("E"));

    sound.m_quirks = quirksOfPhone("CANU701D");
    // This model raises volumes below 40 to 40, even -5, but an exact 0 stays silent.
    for (const auto& [asked, stored] : {std::pair{39, 40}, {0, 0}, {-5, 40}, {41, 41}}) {
        sound.SetGlobalVolumeBgm(asked);
        EXPECT_EQ(sound.musicVolume(), stored) << asked;
    }
    sound.InitDevice();
    EXPECT_FALSE(sound.m_quirks.lowVolume);
}

TEST(SmafChecksum, GivesTheStandardCheckValue) {
    // 0xD64E is the check value of the CRC-16 with polynomial 0x1021 that starts at 0xFFFF and
    // inverts its result. Empty input therefore gives 0xFFFF inverted, which is 0.
    EXPECT_EQ(SmafCalcCheckSum(reinterpret_cast<const uint8_t*>("123456789"), 9), 0xD64E);
    EXPECT_EQ(SmafCalcCheckSum(nullptr, 0), 0);
}

}  // namespace
