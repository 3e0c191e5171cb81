// The screens that a running match opens from its pause menu, and what they hand back to it.
#pragma once

#include <array>
#include <cstdint>

#include "hollin/gamesys/input/keymap.h"
#include "hollin/gamesys/input/keys.h"
#include "hollin/gamesys/shared/match_exchange.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/match/match_records.h"

enum eSettingScreen : int {
    SETTING_CHANGE_ENTRY = 0,  ///< The line-up editor.
    SETTING_HELP = 1,
    SETTING_CHANGE_STRATEGY = 2,
    SETTING_ENVIRONMENT = 3,
    SETTING_ENTRY_VIEW = 4,  ///< This and the next only show.
    SETTING_STRATEGY_VIEW = 5,
};

enum ePlayerState : uint8_t {
    PLAYER_STATE_NORMAL = 0,
    PLAYER_STATE_BOOKED = 1,
    PLAYER_STATE_SENT_OFF = 2,
};

class CScGameingSetting : public CGsSingleton<CScGameingSetting> {
public:
    /// For whoever starts a match: no substitution is made or planned.
    void prepareForMatch(const FormationDigits& formation, int strategy);

    void SetState(eSettingScreen screen);
    /// Once a frame while a screen is open; `GSVK_INVALID` when no key is new.
    void Key(GsVKey key);
    void Draw();
    void EndMenu();
    void SetGameResource();
    void ReleaseGameResource();
    void SetReturnData() {}

    /// The computer has made a substitution for the user's team.
    void PlayerSwap(int a, int b);
    /// Exchanges two rows of the list that the line-up screens edit.
    static void PlayerSwapEntry(int a, int b);

    // The screens. Their keys are the handset's codes.
    void InitChangeEntry();
    void KeyChangeEntry(int key);
    void DrawChangeEntry();
    void InitEntryView() { InitChangeEntry(); }
    void KeyEntryView(int key);
    void DrawEntryView() { DrawChangeEntry(); }
    void InitHelp();
    void KeyHelp(int key);
    void DrawHelp();
    void InitChangeStrategy();
    void KeyChangeStrategy(int key);
    void DrawChangeStrategy();
    void InitStrategyView();
    void KeyStrategyView(int key);
    void DrawStrategyView();
    void InitEnvSetting();
    void KeyEnvSetting(int key);
    void DrawEnvSetting();

    bool m_active = false;  ///< A screen is open.
    eSettingScreen m_screen = SETTING_CHANGE_ENTRY;

    int m_substitutionsLeft = 0;
    /// Waiting for the next restart. The slot on the pitch may be the first or the second.
    std::array<SlotPair, kSubstitutionLimit> m_recorded{};
    /// The match has made the recorded substitutions; the editor takes them in when it next opens.
    bool m_carriedOut = false;
    /// Which of them it has left out then, because their player was sent off.
    std::array<bool, kSubstitutionLimit> m_calledOff{};
    std::array<ePlayerState, kSquadSlots> m_playerStates{};
    std::array<bool, kSquadSlots> m_substitutedOff{};

    // The match takes these over.
    int m_strategy = 0;
    FormationDigits m_formation{};
    LineUp m_lineUpResult{};

private:
    /// What the line-up editor has recorded, until the user applies or drops it.
    struct Editing {
        int substitutionsLeft = 0;
        std::array<SlotPair, kSubstitutionLimit> recorded{};
    };

    void takeInSubstitutions();
    void pickSlot(int slot);
    void recordSubstitution(SlotPair pair);
    void stepBack();
    void applyEditing();
    void dropEditing();

    CGsKeymap m_keymap;
    Editing m_editing;
};
