// How keys and touches reach the top state. The match takes touches as they are; in the menus the
// touch manager turns them into keys.
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/input/keys.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/sound/sound.h"

namespace {

/// By releasing this key the shell asks for a tick at once.
constexpr int kTickKey = -18;

}  // namespace

void CSStartUp::EvKeyPress(int key) {
    // Only the release of the tick key has an effect, so its press must not reach the state or the
    // key record.
    if (!m_state || key == kTickKey) {
        return;
    }
    // A volume key is not used up here: the state and the key record still receive it.
    VOLUME_CONTROLER(key);
    m_state->OnKeyPress(key);
    CGsInputKey::instance().SetPressKey(key);
}

void CSStartUp::EvKeyRelease(int key) {
    if (!m_state) {
        return;
    }
    if (key == kTickKey) {
        // This tick comes on top of the timer's: Run is called directly, not through RunnableCB,
        // so the armed timer is left as it was.
        Run();
        return;
    }
    m_state->OnKeyRelease(key);
    CGsInputKey::instance().SetReleaseKey(key != MC_KEY_NONE);
}

void CSStartUp::EvPointerPress(GxPointerPos* pointer) {
    if (!m_state) {
        return;
    }
    m_state->OnPointerPress(pointer);
    if (inMenus()) {
        CBBGTouchMgr& touch = CBBGTouchMgr::instance();
        touch.beginPress(*pointer);
        touch.RunTouchScreen(pointer, true);
        if (touch.hasHit()) {
            // A touch that hits something goes on as an ordinary key press, with the same volume
            // handling and key record as a real key.
            EvKeyPress(touch.GetTouchKey());
        }
    }
}

void CSStartUp::EvPointerRelease(GxPointerPos* pointer) {
    if (!m_state) {
        return;
    }
    if (!inMenus()) {
        m_state->OnPointerRelease(pointer);
        return;
    }
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.endPress();
    // The touch is translated before the state hears of the release, the reverse of the order on a
    // press. The key follows last: a swipe presses its key, while a plain release lets go of the
    // touched one.
    const bool swiped = touch.RunTouchScreen(pointer, false);
    m_state->OnPointerRelease(pointer);
    if (swiped) {
        EvKeyPress(touch.GetTouchKey());
    } else {
        EvKeyRelease(touch.GetTouchKey());
    }
}

void CSStartUp::EvPointerMove(GxPointerPos* pointer) {
    if (inMenus()) {
        CBBGTouchMgr::instance().noteMove();
    } else if (m_state) {
        m_state->OnPointerMove(pointer);
    }
}

void CSStartUp::VOLUME_CONTROLER(int key) {
    if (key != MC_KEY_VOLUME_UP && key != MC_KEY_VOLUME_DOWN) {
        return;
    }
    CScSaveMgr& saves = CScSaveMgr::instance();
    const int oldLevel = saves.m_option.musicVolume;
    // Up from the highest level gives kVolumeLevels, which wraps to 0. Down from 0 gives -1, which
    // wraps to the highest level; a bare % would leave it at -1.
    const int level = Mod(oldLevel + (key == MC_KEY_VOLUME_UP ? 1 : -1), GameOption::kVolumeLevels);
    saves.m_option.musicVolume = level;
    saves.SaveOption();

    CGsSound& sound = CGsSound::instance();
    sound.SetGlobalVolumeBgm(level * CGsSound::kVolumePerLevel);
    // Leaving silence in the menus starts the current music afresh, since GameServices::resume
    // leaves the sound suspended while the level is 0.
    if (inMenus() && oldLevel == 0) {
        sound.ForcedStopBGM();
        // Some screens have no music.
        if (const int music = CScProtocol::instance().m_nMusicId; music >= MUSIC_TITLE) {
            sound.Play(music, CGsSound::kDefaultVolume, true);
        }
    }
}
