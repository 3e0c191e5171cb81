/*
 * Runs a match directly on the application object, without natives, frames or menus. The
 * constructor brings up the services and lets the match be the one top state that can be created.
 * `start` then stores a set-up where the match reads it, seeds the random numbers and changes the
 * top state. After that the tick methods call `Run` until a condition holds or the match leaves
 * its top state. Keys and pointer events go straight to the application between ticks.
 */
#include "tests/support/hollin/hollin_match.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/random.h"
#include "hollin/match/settings/match_settings.h"

namespace support {

namespace {

constexpr int kFreshCondition = 7500;

// Returns the shell, so that the assets can be added inside a member initialiser.
HollinShell& withSampleAssets(HollinShell& shell) {
    shell.addSampleAssets();
    return shell;
}

}  // namespace

MatchSetup exhibitionSetup(int userTeam, int opponentTeam) {
    MatchSetup setup;
    setup.team.user = userTeam;
    setup.team.opponent = opponentTeam;
    setup.lengthFactor = kMatchLengthFactors.front();
    setup.difficulty = DIFFICULTY_NORMAL;
    setup.kit.opponent = KIT_AWAY;
    setup.strategy = 2;
    for (int side = 0; side < kTeamCount; ++side) {
        setup.formation[side] = kFormations.front();
        setup.condition[side].fill(kFreshCondition);
        for (int slot = 0; slot < kSquadSlots; ++slot) {
            // Player ids lie in blocks of `kSquadSlots` for each team, so slot 3 of team 1 holds
            // `kSquadSlots` + 3. Slots from `kAceSlot` on stay empty.
            setup.lineUp[side][slot] =
                slot < kAceSlot ? setup.team[side] * kSquadSlots + slot : kNoPlayerId;
        }
    }
    return setup;
}

MatchSetup myLeagueSetup(int createdSlot, int userTeam, int opponentTeam) {
    MatchSetup setup = exhibitionSetup(userTeam, opponentTeam);
    setup.gameType = GAME_MY_LEAGUE;
    // The created player takes the place of the squad player in that slot. `createdSlot` is not
    // checked, and must be a valid slot of the line-up.
    setup.lineUp.user[createdSlot] = kCreatedPlayerId;
    setup.created = {"Newcomer", 400, 400, 400, 400, 3};
    setup.created.specialSkill = -1;
    setup.created.kickingItem = -1;
    return setup;
}

// The assets have to be there before `m_services` starts the clet, so they are added while it is
// being initialised. This relies on `m_shell` being declared first.
HollinMatch::HollinMatch() : m_services(withSampleAssets(m_shell)) {
    // Takes over from the services' rule that creates no state at all. Other top states still come
    // out as null, so a match that ends has no menus to go to.
    CSStartUp::replaceStates(
        [](TopState state) { return state == TOP_STATE_MATCH ? createTopState(state) : nullptr; });
    CScSaveMgr& saves = CScSaveMgr::instance();
    saves.InitOption();
    saves.InitMyLeague();
    saves.InitNetWork();
    CScGameState::s_bMyAcc = false;
}

// Needs a set-up whose user line-up is complete, as it is also copied to the pre-match choices.
// Particles and recorded calls of an earlier match are cleared, so that they do not leak into this
// one.
CScGameState& HollinMatch::start(const MatchSetup& setup, uint32_t seed) {
    CSStatic::SGameDataSet = setup;
    CScProtocol::instance().m_preMatch.lineUp.user = setup.lineUp.user;
    CScGameingSetting::instance().prepareForMatch(setup.formation.user, setup.strategy);
    CGsParticleMgr::instance().DeleteAllEmitter();
    m_shell.calls.clear();
    // Seeded right before the change of state, so that the match's own start already draws from
    // the given sequence.
    g_uiRandomNext = seed;
    CSStartUp::instance().ChangeState(TOP_STATE_MATCH, true);
    return state();
}

bool HollinMatch::isRunning() const {
    return CSStartUp::instance().currentState() == TOP_STATE_MATCH;
}

CScGameState& HollinMatch::state() const {
    return static_cast<CScGameState&>(*CSStartUp::instance().state());
}

void HollinMatch::tick(int count) {
    // Checked before each tick, as the match can end in the middle of a longer run.
    for (; count > 0 && isRunning(); --count) {
        CSStartUp::instance().Run();
    }
}

bool HollinMatch::tickUntil(const std::function<bool()>& condition, int limit) {
    // `isRunning` comes before the condition, which may call `state`: its unchecked cast holds
    // only while the match is the top state. A match that ends while waiting gives false.
    for (; limit > 0 && isRunning() && !condition(); --limit) {
        tick();
    }
    return isRunning() && condition();
}

bool HollinMatch::tickUntilStage(eGameStateType stage, int limit) {
    return tickUntil([&] { return state().m_stage.type == stage; }, limit);
}

void HollinMatch::tickPressingSelect() {
    const MatchStage& stage = state().m_stage;
    // Select goes down on even frames only: frame 4 gets a press and frame 5 a plain tick. The key
    // is thus seen up between two presses instead of being held.
    if (stage.type != STAGE_PLAY && stage.type != STAGE_PSO && stage.frame % 2 == 0) {
        keyDown(MC_KEY_SELECT);
        tick();
        keyUp(MC_KEY_SELECT);
    } else {
        tick();
    }
}

void HollinMatch::kickOff() {
    while (state().m_stage.type == STAGE_KICKOFF) {
        tickPressingSelect();
    }
}

void HollinMatch::keyDown(int code) {
    CSStartUp::instance().EvKeyPress(code);
}

void HollinMatch::keyUp(int code) {
    CSStartUp::instance().EvKeyRelease(code);
}

// With `ticks` at 3, four ticks pass: three with the key down and one after the release, in which
// the match can react to it.
void HollinMatch::press(int code, int ticks) {
    keyDown(code);
    tick(ticks);
    keyUp(code);
    tick();
}

void HollinMatch::tap(int x, int y) {
    GxPointerPos pointer{x, y};
    CSStartUp::instance().EvPointerPress(&pointer);
    tick();
    CSStartUp::instance().EvPointerRelease(&pointer);
    tick();
}

}  // namespace support
