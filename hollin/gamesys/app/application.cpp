/*
 * Runs the game from a timer tick: while there is a state, it is drawn first and updated after,
 * then the sound is stepped, and a pending switch of state comes last. ChangeState only records
 * the wish unless told to act now, and DoChangeState destroys the old state before it builds the
 * next. The services must exist before the first state and outlive the last one, so the start
 * event creates them first and Release drops them second.
 */
#include "hollin/gamesys/app/application.h"

#include <algorithm>
#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/services.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/gfx/random.h"
#include "hollin/platform/runtime/clet.h"
#include "hollin/platform/runtime/global_heap.h"

namespace {

alignas(uint32_t) uint8_t g_gcxGlobalMemory[0x100000];

CSStartUp::StateFactory s_replacedStates;

}  // namespace

void GxCreateGlobalHeap() {
    GcxHeapInitial(g_gcxGlobalMemory, sizeof g_gcxGlobalMemory);
}

CGcxFrame* GxCreateFrameT1() {
    return new CSStartUp;
}

int matchTickMs() {
    // The saved option is clamped before it indexes the table. Option 0 gives 1000 / 8 = 125 ms a
    // tick.
    const int option = CScSaveMgr::instance().m_option.gameSpeed;
    return 1000 / CONST_SPEED[std::clamp(option, 0, GameOption::kGameSpeeds - 1)];
}

CSStartUp::CSStartUp() {
    Initialize();
}

CSStartUp::~CSStartUp() {
    Release();
}

void CSStartUp::replaceStates(StateFactory factory) {
    s_replacedStates = std::move(factory);
}

void CSStartUp::Initialize() {
    m_pendingState = TOP_STATE_NONE;
    m_currentState = TOP_STATE_NONE;
    CSStatic::SGameReturnSet.noMatchYet = true;
    CSStatic::SGameReturnSet.completion = MatchResult::kAtStartUp;
}

void CSStartUp::Release() {
    // The state uses the services to the last.
    m_state.reset();
    m_services.reset();
}

void CSStartUp::ChangeState(TopState state, bool now) {
    m_pendingState = state;
    if (now) {
        DoChangeState();
    }
}

int CSStartUp::DoChangeState() {
    if (m_pendingState == TOP_STATE_NONE) {
        return 0;
    }
    // The wish is cleared before the new state is built, so a ChangeState made from that state's
    // Initialize stays pending until the end of the next tick.
    m_currentState = std::exchange(m_pendingState, TOP_STATE_NONE);
    m_state.reset();
    // The keymap that it points to may have been the old state's.
    CBBGTouchMgr::instance().ClearTouch();
    m_state = s_replacedStates ? s_replacedStates(m_currentState) : createTopState(m_currentState);
    return m_state ? m_state->Initialize() : 0;
}

void CSStartUp::Run() {
    // Read again on every tick, so a new game speed takes effect when the next tick is armed.
    if (m_currentState == TOP_STATE_MATCH) {
        m_interval = matchTickMs();
    }
    if (m_state) {
        Draw();
        Update();
    }
    CGsSound::instance().Run();
    // By now the state's own methods have returned, so it can be destroyed.
    DoChangeState();
}

void CSStartUp::Draw() {
    CGsGraphics& graphics = CGsGraphics::instance();
    graphics.BeginScreen(0);
    m_state->Draw();
    graphics.EndScreen();
}

int CSStartUp::Update() {
    m_state->KeyProc();
    m_state->Update();
    m_state->DoChangeState();
    CGsParticleMgr::instance().UpdateAll(0, 0);
    return 1;
}

void CSStartUp::EvAppStart() {
    m_interval = kMenuTickMs;
    // Zero means the interval, which must therefore be set before this call.
    SetRunnable(0);
    g_uiRandomNext = static_cast<uint32_t>(MC_knlCurrentTime());
    m_services = std::make_unique<GameServices>();
    ChangeState(TOP_STATE_MENUS, true);
}

void CSStartUp::EvAppStop() {
    Release();
    cancelTick();
}

void CSStartUp::EvAppSuspend() {
    m_services->suspend();
    cancelTick();
    if (m_state) {
        m_state->ResetTouchInput();
        m_state->Interrupt();
    }
}

void CSStartUp::EvAppResume() {
    SetRunnable(0);
    m_services->resume();
    if (m_state) {
        m_state->ResetTouchInput();
    }
}
