// Setting a match up, running it as a top state, and taking it down.

#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/app/services.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/flow/setup_checks.h"
#include "hollin/match/rules/referee.h"

namespace {

using Delegates = CGsStateManager<CScGameState>;

/// In thousandths, in the order of `Display::markings`.
constexpr ScP2D kMarkings[] = {{0, -1000},  {0, 1000},  {1000, 1000}, {1000, -1000},
                               {650, -575}, {650, 575}, {1000, 575},  {1000, -575},
                               {875, -275}, {875, 275}, {1000, 275},  {1000, -275}};

// The kit is read before the players get their data because SetPlayerData takes it. The table
// rows, line-up and condition all come from the shared setup, which createTeams has put through
// repairMatchSetup by then.
void createTeam(CScGameState& match, int side, const TZXLLoader& teams, const TZXLLoader& players) {
    const MatchSetup& setup = CSStatic::SGameDataSet;
    match.m_teams[side] = std::make_unique<CScTeam>();
    match.m_kits[side] = TeamKits::read(teams, setup.team[side], setup.kit[side]);
    CScTeam& team = match.team(side);
    team.SetTeamData(&teams, setup.team[side]);
    team.SetPlayerIdx(setup.lineUp[side]);
    team.SetPlayerData(&players, match.m_kits[side]);
    // Stamina is set for the whole squad, so a substitute comes on with his own condition. Sprite
    // slots below go only to those on the pitch, as CScPlayerImg holds just that many for each
    // team.
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        team.player(slot).stamina = setup.condition[side][slot] * CScPlayer::kStaminaPerCondition;
    }
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        team.player(slot).place.clipSlot = playerNumber(side, slot);
    }
}

// The order matters. The setup is repaired once the row counts of both tables are known and before
// any row is picked by it. The save manager then gets the player table ahead of createTeam, so
// that what it changes there reaches the players.
void createTeams(CScGameState& match) {
    TZXLLoader teams;
    TZXLLoader players;
    teams.Create("XlsTeam.zt1", true);
    players.Create("XlsPlayer.zt1", true);
    repairMatchSetup(CSStatic::SGameDataSet, teams.GetY(), players.GetY());

    CScSaveMgr::instance().SetChar(&players);
    if (CSStatic::SGameDataSet.gameType == GAME_SEASON) {
        CScSaveMgr::instance().SetCharAbility(&players);
    }
    for (int side = 0; side < kTeamCount; ++side) {
        createTeam(match, side, teams, players);
    }
}

// Copies what the match needs out of the shared setup and clears the sign of a result, so the
// return set does not offer one left from an earlier match.
void takeOverSetup(CScGameState& match) {
    const MatchSetup& setup = CSStatic::SGameDataSet;
    CSStatic::setBalance(setup.difficulty);
    CSStatic::SGameReturnSet.gameType = setup.gameType;
    CSStatic::SGameReturnSet.resultPresent = false;
    match.m_gameType = setup.gameType;
    match.m_stadium = setup.stadium;
    // isMyLeague() reads m_gameType, so that must be set above. In my league the user starts with
    // his created player, otherwise with the last slot on the pitch: slot 10 if there are 11.
    match.m_user.player = match.isMyLeague() ? createdPlayerSlot(match) : kPlayersOnPitch - 1;
    match.m_clock.firstWhistleDue = true;
    if (setup.gameType == GAME_MISSION) {
        applyMissionStart(match);
    }
}

// Needs the teams, whose rows choose the flags, and the stadium. LoadBack brings in the ground and
// also the ui package.
void loadPictures(CScGameState& match) {
    MatchAssets& assets = match.m_assets;
    assets.flags.load({match.team(kUserTeam).row, match.team(kOpponentTeam).row});
    assets.letters.load();
    assets.effects.load();
    // Stadiums count from 1 and palettes from 0, so stadium 3 takes palette 2.
    match.LoadBack(match.m_stadium - 1);
    assets.touch.load();
    // The looks must be settled first, because Load works from the lists of variants and fetches
    // only what they call for.
    match.refreshPlayerLooks();
    CScGameState::playerImages().Load(true);
}

void prepareDisplay(CScGameState& match) {
    match.m_display.specialButton = true;
    // The twelve points are converted once here, so drawing need not repeat it. The order is kept,
    // and the target must have room for all of them.
    std::transform(std::begin(kMarkings), std::end(kMarkings), match.m_display.markings.begin(),
                   [](ScP2D point) { return ScDDPe(point.x, point.y); });
    match.SetBackScr(0, 0, true);
}

}  // namespace

CScGameState::CScGameState() = default;

CScGameState::~CScGameState() {
    CScGameState::Release();
}

// The sprites belong to the application's services, not to the match, so Release leaves them
// alone.
CScPlayerImg& CScGameState::playerImages() {
    return CSStartUp::instance().services().playerImages();
}

bool CScGameState::isMyLeague() const {
    return m_gameType == GAME_MY_LEAGUE;
}

// Teams come first, as the setup and the pictures draw on them, and the ball exists before the
// period is set up. The three lists filled here are what Draw, Update and KeyProc run. The first
// stage is opened last, when everything it may touch is in place; a mission opens its own.
int CScGameState::Initialize() {
    CGsSound::instance().ForcedStopBGM();
    createTeams(*this);
    takeOverSetup(*this);
    m_ball = std::make_unique<CScBall>();
    loadPictures(*this);
    prepareDisplay(*this);

    Delegates::Set(m_drawList, &CScGameState::DrawMain);
    Delegates::Set(m_updateList, &CScGameState::Update_Main);
    Delegates::Set(m_keyProcList, &CScGameState::KeyProc_Main);

    InitPeriod(kUserTeam);
    refreshOptionsAndAbilities();
    if (m_gameType == GAME_MISSION) {
        openMission(*this);
    } else {
        ChangeStage(m_gameType == GAME_TUTORIAL ? STAGE_TUTORIAL : STAGE_KICKOFF);
    }
    return 1;
}

void CScGameState::refreshOptionsAndAbilities() {
    // The stored option counts from 0 and the match's from 1, so a stored 0 becomes 1.
    m_input.aimHoldOption = CScSaveMgr::instance().m_option.directionHold + 1;
    for (int side = 0; side < kTeamCount; ++side) {
        for (int slot = 0; slot < kSquadSlots; ++slot) {
            player(side, slot).SetPlayerSA(side);
        }
    }
}

// Runs again from the destructor if the state was released before, so each step must bear being
// repeated. The ground and ui packages are freed first through FreeBack, then the rest of the
// assets.
int CScGameState::Release() {
    FreeBack();
    m_teams = {};
    m_phantomBalls = {};
    m_ball.reset();
    m_assets.release();
    return 1;
}

int CScGameState::KeyProc() {
    return Delegates::Run(m_keyProcList, this, false);
}

int CScGameState::Update() {
    return Delegates::Run(m_updateList, this, true);
}

int CScGameState::Draw() {
    return Delegates::Run(m_drawList, this, true);
}

int CScGameState::InitKeymap() {
    return 1;
}

void CScGameState::LoadBack(int palette) {
    m_assets.ground.loadRecoloured("ground.mpl", palette);
    m_assets.ui.load();
}

void CScGameState::FreeBack() {
    m_assets.ground.release();
    m_assets.ui.release();
}
