/*
 * Changes the settings in the save manager's option block and makes each change felt at once. A
 * step goes through changeSetting, which wraps the value, hands it to the sound player or the
 * frame timer, plays or shakes a sample and then saves the block. The apply functions read the
 * block rather than take a value, so the block must be changed before they are called.
 */
#include "hollin/menu/prematch/shared_screens/option_rows.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

constexpr int kSlowestFrameRate = 12;
constexpr int kFramesPerSpeed = 2;
constexpr int kOffAndOn = 2;
constexpr int kSampleVibrationMs = 500;
constexpr int kSampleVibrationStrength = 100;

void restartMusic(CGsSound& sound, bool inMatch) {
    if (!inMatch) {
        sound.Stop();
    }
    sound.ForcedStopBGM();
    sound.Play(inMatch ? SOUND_CROWD : MUSIC_TITLE, CGsSound::kDefaultVolume, true);
}

}  // namespace

void applyMusicVolume() {
    CGsSound::instance().SetGlobalVolumeBgm(CScSaveMgr::instance().m_option.musicVolume *
                                            CGsSound::kVolumePerLevel);
}

void applyEffectsVolume() {
    CGsSound::instance().SetGlobalVolumeSfx(CScSaveMgr::instance().m_option.effectsVolume *
                                            CGsSound::kVolumePerLevel);
}

void applyGameSpeed() {
    // Each speed adds 2 to a base of 12, so speed 0 gives 12 and speed 1 gives 14.
    setFrameSpeed(kSlowestFrameRate + kFramesPerSpeed * CScSaveMgr::instance().m_option.gameSpeed);
}

void changeSetting(int row, int step, bool inMatch) {
    GameOption& option = CScSaveMgr::instance().m_option;
    CGsSound& sound = CGsSound::instance();
    // The step may take the value below zero, so the wrap relies on Mod giving a result from 0 to
    // count - 1: vibration 0 stepped by -1 becomes 1.
    const auto cycle = [step](int32_t& value, int count) { value = Mod(value + step, count); };
    switch (row) {
        case OPTION_ROW_DIRECTION_HOLD:
            cycle(option.directionHold, GameOption::kDirectionHoldOptions);
            break;
        case OPTION_ROW_MUSIC:
            cycle(option.musicVolume, GameOption::kVolumeLevels);
            applyMusicVolume();
            restartMusic(sound, inMatch);
            break;
        case OPTION_ROW_EFFECTS:
            cycle(option.effectsVolume, GameOption::kVolumeLevels);
            applyEffectsVolume();
            sound.ForcedStopBGM();
            sound.Play(SOUND_POST);
            break;
        case OPTION_ROW_SPEED:
            cycle(option.gameSpeed, GameOption::kGameSpeeds);
            applyGameSpeed();
            break;
        case OPTION_ROW_VIBRATION:
            cycle(option.vibration, kOffAndOn);
            // The player's switch is set before the sample, which is given only when vibration has
            // just been turned on.
            sound.m_vibrationOn = option.vibration != 0;
            if (sound.m_vibrationOn) {
                sound.Vibrator(kSampleVibrationMs, kSampleVibrationStrength);
            }
            break;
        default:
            // The rows without a value end here, so left or right on them neither changes nor
            // saves anything.
            return;
    }
    CScSaveMgr::instance().SaveOption();
}
