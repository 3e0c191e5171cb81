// Which music plays in which menu state.
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/menu/state/menu_state.h"

namespace {

using namespace MenuState;

struct StateMusic {
    Range states;
    SoundId music = SOUND_NONE;
};

/// The first row that holds a state counts.
constexpr StateMusic kStateMusic[] = {
    {{MAIN_TITLE, MAIN_TITLE}, MUSIC_TITLE},
    {{MAIN_MAINMENU, MAIN_MAINMENU}, MUSIC_TITLE},
    {{MAIN_SETUP, MAIN_SETUP}, MUSIC_TITLE},
    {{MYL_EVENTSCRIPT, MYL_EVENTSCRIPT}, MUSIC_EVENT},
    {{SEA_EVENTSCRIPT, SEA_EVENTSCRIPT}, MUSIC_EVENT},
    {{MYL_NEW, SEA_DIRECTOR_JUDGE}, MUSIC_CAREER},
    {{SEA_COUNTRY_SELECT, SEA_COUNTRY_SELECT}, MUSIC_CAREER},
    {{CUP_NEW, MAIN_HELP}, MUSIC_MENU},
    {{NETWORK_GIVE_GPOINT, MAIN_TROPHY}, MUSIC_MENU},
    {{MAIN_EX_HELP, MAIN_EX_HELP}, MUSIC_MENU},
};

SoundId musicOf(int state, int menuMode) {
    // More than one mode passes through these states, so the mode decides and the table is not
    // asked.
    if (CSStatic::GET_STATE_POS_(state) == STATE_POS_PRE_MATCH) {
        return menuMode == MODE_MY_LEAGUE || menuMode == MODE_SEASON ? MUSIC_CAREER : MUSIC_MENU;
    }
    for (const StateMusic& row : kStateMusic) {
        if (row.states.contains(state)) {
            return row.music;
        }
    }
    // A state in no row is silent.
    return SOUND_NONE;
}

void noteMusicPlaying(CScProtocol& protocol, SoundId music) {
    protocol.m_nMusicFrames = 0;
    protocol.m_nMusicWait = 0;
    // With the pending piece forgotten, a piece that is wanted again after a stop has to wait
    // through two calls once more.
    protocol.m_nMusicPending = 0;
    protocol.m_nMusicId = music;
}

}  // namespace

// Works by repeated calls: each compares what the current state wants with what plays. A new piece
// is noted as pending by the first call and started by the second, provided that both want the
// same.
void CScMenuState::SOUND_PLAYER() {
    CScProtocol& protocol = CScProtocol::instance();
    CGsSound& sound = CGsSound::instance();
    const SoundId wanted = musicOf(CSStatic::MENU_STATE_, protocol.m_nMenuMode);
    if (wanted == SOUND_NONE) {
        // Nothing is compared here, so the stop is repeated at each call in a silent state.
        sound.Stop();
        sound.ForcedStopBGM();
        noteMusicPlaying(protocol, SOUND_NONE);
    } else if (wanted == protocol.m_nMusicId) {
        ++protocol.m_nMusicFrames;
    } else if (wanted != protocol.m_nMusicPending) {
        // It starts only when asked for again, so a state that flashes by restarts no music.
        protocol.m_nMusicPending = wanted;
        protocol.m_nMusicWait = 0;
    } else {
        sound.ForcedStopBGM();
        noteMusicPlaying(protocol, wanted);
        sound.Play(wanted, CGsSound::kDefaultVolume, true);
    }
}
