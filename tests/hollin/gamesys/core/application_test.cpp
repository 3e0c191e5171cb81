#include "hollin/gamesys/app/application.h"

#include <gmock/gmock.h>

#include "desktop/standin/standin.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/keys.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/gfx/random.h"
#include "hollin/match/draw/graphics_setup.h"
#include "tests/support/hollin/hollin_driver.h"
#include "tests/support/hollin/test_states.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all the recorders, so the calls of an old state and its successor stand in one
// sequence.
struct Journal {
    std::string calls;
    std::function<void()> onUpdate = [] {};
};

/// Writes down what the application asks of it.
class RecordingState : public support::IdleState {
public:
    RecordingState(Journal& journal, TopState number) : m_journal(journal), m_number(number) {}
    ~RecordingState() override {
        // A state must be deleted while the graphics still exist; the other word in the journal
        // would betray a wrong order of shutdown.
        note(CGsGraphics::instanceOrNull() ? "delete" : "delete-too-late");
    }

    int Initialize() override { return note("init" + std::to_string(m_number)); }
    int Draw() override { return note("draw"); }
    int KeyProc() override { return note("keys"); }
    int Update() override {
        // The hook runs before the note, so whatever it asks for is requested while the tick is
        // still under way.
        m_journal.onUpdate();
        return note("update");
    }
    void OnKeyPress(int key) override { note("press" + std::to_string(key)); }
    void OnKeyRelease(int key) override { note("release" + std::to_string(key)); }
    void OnPointerPress(GxPointerPos*) override { note("down"); }
    void OnPointerMove(GxPointerPos*) override { note("move"); }
    void OnPointerRelease(GxPointerPos*) override { note("up"); }
    void Interrupt() override { note("interrupt"); }
    void ResetTouchInput() override { note("untouch"); }

private:
    // Joins the calls with single spaces and returns 1, which becomes the answer of the state's
    // int methods.
    int note(const std::string& call) {
        m_journal.calls += (m_journal.calls.empty() ? "" : " ") + call;
        return 1;
    }

    Journal& m_journal;
    TopState m_number;
};

class Application : public testing::Test {
protected:
    Application() {
        game.start();
        EXPECT_EQ(calls(), "init0");
    }

    static CSStartUp& app() { return CSStartUp::instance(); }
    static GameOption& option() { return CScSaveMgr::instance().m_option; }

    /// Since the last call.
    std::string calls() { return std::exchange(journal.calls, ""); }

    // Advances one millisecond per frame until a state is called, so 66 means that the tick came
    // in the 66th frame. Earlier notes are dropped first, or the loop would stop at once; the
    // limit of 1000 ends it if no tick comes.
    int millisecondsToNextTick() {
        calls();
        int waited = 0;
        for (; journal.calls.empty() && waited < 1000; ++waited) {
            game.frame(1);
        }
        return waited;
    }

    void enterMatch() {
        // With true the switch happens inside the call, so its delete and init notes can be
        // discarded right away.
        app().ChangeState(TOP_STATE_MATCH, true);
        calls();
    }

    void swipe() {
        game.touchDown(100, 100);
        game.touchMove(130, 100);
        game.touchUp(130, 100);
    }

    // Declared first and therefore destroyed last: the recorders keep a reference to it and still
    // write to it from their destructors.
    Journal journal;
    support::HollinShell shell;
    support::ReplacedStates states{
        [this](TopState state) { return std::make_unique<RecordingState>(journal, state); }};
    support::HollinDriver game{shell};
};

TEST_F(Application, TicksEvery66MsWithAtLeast15MsOfRest) {
    EXPECT_EQ(g_uiRandomNext, static_cast<uint32_t>(MC_knlCurrentTime()));
    EXPECT_EQ(millisecondsToNextTick(), 66);
    EXPECT_EQ(calls(), "draw keys update");
    // The work is taken off the wait: 40 ms leave 66 - 40 = 26, while 200 ms would leave nothing
    // and get the minimum of 15. The first call in the loop runs a tick with that work, and the
    // second measures the rest after it.
    for (const auto& [workMs, restMs] : {std::pair{0, 66}, {40, 26}, {200, 15}}) {
        journal.onUpdate = [ms = workMs] { standin::advance(ms * 1000); };
        millisecondsToNextTick();
        EXPECT_EQ(millisecondsToNextTick(), restMs);
    }
}

TEST_F(Application, SwitchesStateAtTheEndOfTheTickAndRunsAMatchAtItsSpeed) {
    // Without the second argument the change waits: the old state finishes its update before it is
    // deleted and the new one initialised.
    journal.onUpdate = [] { app().ChangeState(TOP_STATE_MATCH); };
    game.frame(66);
    EXPECT_EQ(calls(), "draw keys update delete init1");
    // Left in place, the hook would ask for another change in every later tick.
    journal.onUpdate = [] {};
    for (const auto& [speed, tickMs] : {std::pair{0, 125}, {2, 71}, {4, 55}}) {
        option().gameSpeed = speed;
        // Passes the wait that began before the speed was changed, so that the next one is
        // measured at the new speed.
        millisecondsToNextTick();
        EXPECT_EQ(millisecondsToNextTick(), tickMs);
    }
}

TEST_F(Application, PlaysAReservedSoundInTheSameTick) {
    journal.onUpdate = [] { CGsSound::instance().Reserve(SOUND_GOAL); };
    game.frame(66);
    EXPECT_THAT(shell.callsOf("OnSoundPlay"), ElementsAre("OnSoundPlay(112, 0, false)"));
}

TEST_F(Application, PassesKeysOnButForTheOneThatAsksForATick) {
    game.keyDown('5');
    EXPECT_EQ(CGsInputKey::instance().key(), GSVK_5);
    game.keyUp('5');
    EXPECT_EQ(CGsInputKey::instance().key(), GSVK_INVALID);
    // This code never reaches the state as a key; pressing and releasing it bring one tick between
    // them, without any time passing.
    game.keyDown(-18);
    game.keyUp(-18);
    EXPECT_EQ(calls(), "press53 release53 draw keys update");
}

TEST_F(Application, TheVolumeKeysWrapSaveAndRestartTheMenuMusic) {
    CScProtocol::instance().m_nMusicId = MUSIC_MENU;
    option().musicVolume = 5;
    // The volume runs from 0 to 5 and wraps both ways: up from 5 gives 0, then down gives 5 and 4.
    // The three presses start the music just once.
    game.keyDown(MC_KEY_VOLUME_UP);
    EXPECT_EQ(CGsSound::instance().musicVolume(), 0);
    game.keyDown(MC_KEY_VOLUME_DOWN);
    game.keyDown(MC_KEY_VOLUME_DOWN);
    EXPECT_THAT(shell.callsOf("OnSoundPlay"), ElementsAre("OnSoundPlay(2, 100, true)"));

    // Spoiling the value in memory proves that the 4 comes back from the saved option.
    option().musicVolume = 0;
    CScSaveMgr::instance().LoadOption();
    EXPECT_EQ(option().musicVolume, 4);
}

TEST_F(Application, RaisingTheVolumeStartsNoMusicOnASilentScreenOrInAMatch) {
    CScProtocol::instance().m_nMusicId = SOUND_NONE;
    game.keyDown(MC_KEY_VOLUME_UP);
    enterMatch();
    CScProtocol::instance().m_nMusicId = MUSIC_MENU;
    // Raising the volume from silence with menu music chosen would be a reason to start it, but
    // not during a match.
    option().musicVolume = 0;
    game.keyDown(MC_KEY_VOLUME_UP);
    EXPECT_THAT(shell.callsOf("OnSoundPlay"), IsEmpty());
}

TEST_F(Application, TouchesBecomeKeysOnlyInTheMenus) {
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // With no key area under the finger the menus see no move, and the release carries key 0.
    swipe();
    EXPECT_EQ(calls(), "down up release0");
    // The area covers 100,100 but not 130,100, so the finger leaves it, and the key pressed on
    // touching down is still released. Once a right swipe is enabled, lifting the finger presses
    // the right key instead.
    touch.AddKeyTouchRect(MC_KEY_BACK, 90, 90, 20, 20);
    swipe();
    EXPECT_EQ(calls(), "down press-16 up release-16");
    touch.EnableMovePointer(SWIPE_RIGHT, MC_KEY_RIGHT);
    swipe();
    EXPECT_EQ(calls(), "down press-16 up press-4");
    enterMatch();
    swipe();
    EXPECT_EQ(calls(), "down move up");
}

TEST_F(Application, RestsWhileSuspendedAndResumesAudibleMusic) {
    CGsSound::instance().SetGlobalVolumeBgm(40);
    CGsSound::instance().Play(SOUND_CROWD, -1, true);
    for (const int level : {0, 2}) {
        option().musicVolume = level;
        calls();
        // Forgets the earlier sounds, so that only a restart caused by resuming is counted.
        shell.calls.clear();
        game.pause();
        game.run(1000);
        game.resume();
        // A second passes while suspended, yet no draw, keys or update appears. The tick after
        // resuming takes its full 66 ms again.
        EXPECT_EQ(calls(), "untouch interrupt untouch");
        EXPECT_EQ(shell.callsOf("OnSoundPlay").size(), level == 0 ? 0u : 1u);
        EXPECT_EQ(millisecondsToNextTick(), 66);
    }
}

TEST_F(Application, StartsAfreshAfterAStop) {
    // These leave traces in static data, which a stop and a new start within one process must not
    // carry over.
    changeUIStatus(UI_STATUS_LOGO);
    CSStatic::RESERVE_STATE_(MenuState::SEA_LOCKER);
    CSStatic::GET_RESERVE_STATE_();
    CSStatic::SGameDataSet.mission.played = true;
    game.stop();
    shell.passTime(1000);
    EXPECT_EQ(calls(), "delete");
    EXPECT_FALSE(CScGrp::instanceOrNull() || CGsGraphics::instanceOrNull() ||
                 CBBGTouchMgr::instanceOrNull());

    game.start();
    EXPECT_EQ(calls(), "init0");
    EXPECT_EQ(CSStatic::RESERVED_STATE_, MenuState::MAIN_LOGO);
    EXPECT_FALSE(CSStatic::SGameDataSet.mission.played);
    EXPECT_TRUE(CSStatic::SGameReturnSet.noMatchYet && CSStatic::m_bTouchPhone);
    // The same status as before the stop is announced to the shell a second time.
    changeUIStatus(UI_STATUS_LOGO);
    EXPECT_EQ(shell.callsOf("OnUIStatusChange").size(), 2u);
    EXPECT_EQ(millisecondsToNextTick(), 66);
}

}  // namespace
