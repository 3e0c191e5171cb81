/*
 * Checks when the multi-channel player reads a sound file, using the shell's list of read assets
 * as evidence. Play requests a sound, report simulates the clip's callbacks, and Run carries out
 * what was postponed.
 */
#include "hollin/gamesys/sound/multi_sound.h"

#include <gmock/gmock.h>

#include "tests/support/hollin/hollin_shell.h"

namespace {

using testing::ElementsAre;

class MultiSound : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"snd/001.mmf", "snd/002.mmf", "snd/002.spf"}) {
            shell.addAsset(name, {1, 2, 3});
        }
    }

    support::HollinShell shell;
    CGsMultiSound sound{"snd", 500};
};

TEST_F(MultiSound, ABusyChannelIsStoppedAndTheSoundPlaysOnTheNextRun) {
    EXPECT_TRUE(sound.Play(0, 1, 80, false));
    // Sound 1 still holds the channel, so this call only empties it and leaves sound 2 waiting for
    // Run.
    EXPECT_FALSE(sound.Play(0, 2, 80, false));
    EXPECT_FALSE(sound.channel(0).hasData());
    sound.Run();
    EXPECT_TRUE(sound.channel(CGsMultiSound::kMusicChannel).hasData());
    EXPECT_THAT(shell.assetsRead, ElementsAre("snd/001.mmf", "snd/002.mmf"));
}

TEST_F(MultiSound, TheMusicStartsAgainADelayAfterAClipHasEnded) {
    sound.Play(CGsMultiSound::kMusicChannel, 1, 80, true);
    sound.Play(0, 2, 80, false);
    sound.channel(0).report(CLIP_STATE_STARTED);
    EXPECT_TRUE(sound.IsPlaying());
    sound.channel(0).report(CLIP_STATE_ENDED);
    sound.Run();
    shell.assetsRead.clear();

    // One millisecond short of the 500 given to the constructor.
    shell.passTime(499);
    sound.Run();
    EXPECT_THAT(shell.assetsRead, ElementsAre());
    shell.passTime(1);
    sound.Run();
    EXPECT_THAT(shell.assetsRead, ElementsAre("snd/001.mmf"));
}

TEST_F(MultiSound, ThePlayModeAndTheVolumeDecideWhatIsHeard) {
    sound.m_playMode = CGsMultiSound::PlayMode::SpfAndMusic;
    EXPECT_TRUE(sound.Play(0, 2, 80, false));
    // At volume 0 nothing is read, but the music is still remembered. Play returns true in both
    // silent cases, so its result does not prove that anything is heard.
    EXPECT_TRUE(sound.Play(1, 1, 0, true));
    EXPECT_EQ(sound.music(), 1);
    sound.m_fileKind = CGsMultiSound::FileKind::Spf;
    EXPECT_TRUE(sound.Play(0, 2, 80, false));
    EXPECT_THAT(shell.assetsRead, ElementsAre("snd/002.spf"));
}

}  // namespace
