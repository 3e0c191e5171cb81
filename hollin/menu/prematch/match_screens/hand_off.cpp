// From the choices of the menus to the set-up of the match, and the way back afterwards.
#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/gamesys/text/characters.h"
#include "hollin/gfx/random.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/match_defaults.h"

namespace {

using namespace MenuState;

/// Reserves the state that follows the match, and what the back key leads through from there.
void returnTo(int state, std::initializer_list<int> backStack = {}) {
    BackStack& stack = *CScProtocol::instance().GetStack();
    // Emptied first, so no screen from before the match remains. The last state listed ends on
    // top: after a My League match, back leads to MYL_CONTINUE and then to MAIN_MAINMENU.
    stack.clear();
    for (const int earlier : backStack) {
        stack.push(earlier);
    }
    CSStatic::RESERVE_STATE_(state);
}

int pitchConditionOf(int option) {
    constexpr int kMatchesPerRain = 10;
    if (option != PreMatchArea::kRandomPitch) {
        // A fixed choice counts from 1 and the condition from 0, so option 1 gives condition 0.
        return option - 1;
    }
    // Of the results 0 to 9 only 9 means rain, so one match in ten is wet.
    return Random(kMatchesPerRain) == kMatchesPerRain - 1 ? PITCH_WET : PITCH_DRY;
}

void copyChoices(PreMatchArea& match, MatchSetup& setup) {
    for (int side = 0; side < kTeamCount; ++side) {
        setup.team[side] = match.team[side];
        setup.formation[side] = match.formation[side];
        setup.lineUp[side] = match.lineUp[side];
        // Without a choice of kit the set-up keeps the kits it already has.
        if (match.kitChoice != PreMatchArea::kNotChosen) {
            setup.kit[side] = kitOf(match.kitChoice, side);
        }
    }
    // The cast makes a negative option fail the test as well, so the table is not read outside its
    // ends; the earlier factor then stays.
    if (static_cast<size_t>(match.lengthOption) < kMatchLengthFactors.size()) {
        setup.lengthFactor = kMatchLengthFactors[match.lengthOption];
    }
    setup.difficulty = match.difficulty;
    setup.tieBreak = match.tieBreak;
    setup.pitchCondition = pitchConditionOf(match.pitchOption);
    setup.stadium = match.stadium;
    setup.strategy = match.strategy.user;

    // The size has to be known before the conditions are copied, because it decides how many of
    // the user's are taken. The opponent's are copied up to kCreatedPlayerSlot, and the later ones
    // stay untouched.
    match.squadSize = static_cast<uint8_t>(squadSizeOf(match.lineUp.user));
    std::copy_n(match.condition.user.begin(), match.squadSize, setup.condition.user.begin());
    std::copy_n(match.condition.opponent.begin(), kCreatedPlayerSlot,
                setup.condition.opponent.begin());
}

void copyLooks(const MyLeaguePlayer& player, CreatedPlayerSetup& created) {
    // By `eWearKind`: from a row of the item table to the match's number for the look.
    constexpr int kItemToLook[WEAR_KIND_COUNT] = {7, -1, -13, -36};
    // An empty slot gives `bare` unshifted; a worn item is moved by the number for its kind. With
    // a shift of -13, row 15 becomes look 2.
    const auto lookOf = [&](eWearKind kind, int bare) {
        const int item = player.wornItems[kind];
        return item == kEmptySlot ? bare : item + kItemToLook[kind];
    };
    // The item for technique replaces the face, so the face's number is used only while nothing is
    // worn there.
    created.head = lookOf(WEAR_TECHNIQUE, player.face);
    created.staminaItem = lookOf(WEAR_STAMINA, kEmptySlot);
    created.speedItem = lookOf(WEAR_SPEED, kEmptySlot);
    created.kickingItem = lookOf(WEAR_KICKING, kEmptySlot);
    created.headColour = player.hairColour;
    created.skinColour = player.skinColour;
}

void copyCreatedPlayer(CreatedPlayerSetup& created) {
    constexpr int kShotsOfSkill[kSuperShotCount] = {1, 1, 2, 2};
    const MyLeaguePlayer& player = CScSaveMgr::instance().m_myLeague.player;
    const std::string name = player.name.str();
    // Copying a string adds no closing zero. Clearing the array and leaving its last byte free
    // keeps the name terminated, whatever its length.
    std::fill(std::begin(created.name), std::end(created.name), '\0');
    name.copy(created.name, wholeCharacterBytes(name.c_str(), sizeof created.name - 1));
    created.kicking = player.GetAbility(ABILITY_KICKING, false, false);
    created.speed = player.GetAbility(ABILITY_SPEED, false, false);
    created.technique = player.GetAbility(ABILITY_TECHNIQUE, false, false);
    created.stamina = player.GetAbility(ABILITY_STAMINA, false, false);
    copyLooks(player, created);
    created.specialSkill = player.currentSuperShot;
    // Super shots 0 and 1 give one special shot, 2 and 3 give two. With any other value, such as
    // that for no skill, specialShots keeps what it had.
    if (player.currentSuperShot >= 0 && player.currentSuperShot < kSuperShotCount) {
        created.specialShots = kShotsOfSkill[player.currentSuperShot];
    }
}

void returnToExhibitionEntry() {
    CScProtocol& protocol = CScProtocol::instance();
    returnTo(MAIN_MAINMENU);
    // The menu's own fields are set as well, so that the main menu comes up in the exhibition mode
    // with its first entry selected.
    protocol.m_bRightSoftKey = true;
    protocol.m_nMainMenuSel = 0;
    protocol.m_nMenuMode = MODE_EXHIBITION;
    protocol.GetStack()->goingBack = true;
}

void applyMode(int mode, MatchSetup& setup) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    switch (mode) {
        case MODE_EXHIBITION:
            setup.gameType = GAME_EXHIBITION;
            return returnToExhibitionEntry();
        case MODE_MY_LEAGUE:
            setup.gameType = GAME_MY_LEAGUE;
            copyCreatedPlayer(setup.created);
            setup.created.myLeagueYear = saves.m_myLeague.player.year;
            return returnTo(MYL_DIRECTOR_JUDGE, {MAIN_MAINMENU, MYL_CONTINUE});
        case MODE_SEASON:
            setup.gameType = GAME_SEASON;
            // A season also takes the created player of My League, so that save has to be loaded
            // before copyCreatedPlayer reads it.
            saves.LoadMyLeague();
            copyCreatedPlayer(setup.created);
            setup.seasonYear = saves.m_season.director.year;
            return returnTo(SEA_DIRECTOR_JUDGE, {MAIN_MAINMENU, SEA_CONTINUE});
        case MODE_CUP:
            setup.gameType = GAME_CUP;
            return returnTo(CUP_END_RACE, {MAIN_MAINMENU, CUP_CONTINUE});
        // Any other mode changes neither the game type nor the reserved state.
        default:
            return;
    }
}

void countAceUse(const MatchSetup& setup) {
    const LineUp& lineUp = setup.lineUp.user;
    const auto ace = std::find_if(lineUp.begin(), lineUp.end(), isAceId);
    // The end has to be ruled out before the id is read, since a line-up need not contain an ace.
    // Uses in My League are not counted.
    if (setup.gameType != GAME_MY_LEAGUE && ace != lineUp.end()) {
        ++CScSaveMgr::instance().m_network.aceUses[*ace - kFirstAceId].count;
        CScSaveMgr::instance().SaveNetWork();
    }
}

void handOverChoices(PreMatchArea& match) {
    // The order matters: the choices are copied first, applyMode adds the game type and the way
    // back, and countAceUse comes last because it reads both the line-up and that game type.
    MatchSetup& setup = CSStatic::SGameDataSet;
    copyChoices(match, setup);
    applyMode(match.mode, setup);
    CScGameingSetting::instance().prepareForMatch(match.formation.user, match.strategy.user);
    CGsSound::instance().Stop();
    CGsSound::instance().ForcedStopBGM();
    CSStatic::REQUIRE_INIT_ = true;
    countAceUse(setup);
}

}  // namespace

void CScCommonUI::GotoNextRace() {
    PreMatchArea& match = CScProtocol::instance().m_preMatch;
    // A mission and the tutorial have filled the set-up themselves.
    if (match.mode == MODE_MISSION) {
        returnTo(DRA_SELECT, {MAIN_MAINMENU});
    } else if (match.mode == MODE_TUTORIAL) {
        returnTo(MAIN_MAINMENU);
    } else {
        handOverChoices(match);
    }
    // The key that started the match is dropped, so that no later screen takes it for its own.
    m_nKey = MC_KEY_NONE;
    CScResMgr::instance().Release();
    CSStartUp::instance().ChangeState(TOP_STATE_MATCH);
}

void CScCommonUI::TutorialGameSetting() {
    constexpr int kSparringTeam = 0;
    constexpr int kPupilsAceSlot = 9;
    constexpr int kLengthFactor = 5;
    // Writes straight into the match's set-up, because GotoNextRace copies no choices for
    // MODE_TUTORIAL. What is set here is therefore what the match gets.
    MatchSetup& setup = CSStatic::SGameDataSet;
    setup.team.user = CScSaveMgr::instance().m_myLeague.team;
    setup.team.opponent = kSparringTeam;
    for (int side = 0; side < kTeamCount; ++side) {
        for (int slot = 0; slot < kAceSlot; ++slot) {
            // A team's players stand together in the table: with 20 rows for each team, slot 3 of
            // team 2 would be row 43. The teams have to be set before this loop.
            setup.lineUp[side][slot] = setup.team[side] * kPlayerRowsPerTeam + slot;
            setup.condition[side][slot] = randomCondition();
        }
        setup.formation[side] = usualFormationOf(setup.team[side]);
    }
    // Replaces the tenth player of the user's team, whom the loop above has just entered, so it
    // has to follow that loop.
    setup.lineUp.user[kPupilsAceSlot] = kFirstAceId;
    setup.difficulty = DIFFICULTY_EASY;
    setup.kit.user = KIT_HOME;
    setup.kit.opponent = KIT_AWAY;
    setup.gameType = GAME_TUTORIAL;
    setup.lengthFactor = kLengthFactor;
    CScGameingSetting::instance().prepareForMatch(setup.formation.user, setup.strategy);

    // GotoNextRace tells by this mode that the set-up is already filled. Without it the choices of
    // the menus would overwrite the tutorial's.
    CScProtocol::instance().m_preMatch.mode = MODE_TUTORIAL;
    CSStatic::RESERVE_STATE_(MAIN_LOADING_TIP);
    m_nKey = MC_KEY_NONE;
}
