#pragma once

#include <cstdint>
#include <memory>

#include "hollin/gamesys/singleton.h"
#include "hollin/gfx/draw_op.h"
#include "hollin/gfx/effects/offscreen_buffer.h"

enum eScreenMode : int {
    SCREEN_MODE_NONE = 0,
    SCREEN_MODE_FADE_OUT = 1,
    SCREEN_MODE_FADE_IN = 2,
    SCREEN_MODE_BLEND_OUT = 3,
    SCREEN_MODE_BLEND_IN = 4,
    SCREEN_MODE_WAIT_UP = 5,
    SCREEN_MODE_WAIT_DOWN = 6,
    SCREEN_MODE_SPOTLIGHT = 7,
    SCREEN_MODE_WIPE = 8,
    SCREEN_MODE_SHAKE = 9,
};

/// Where the old picture goes.
enum eWipeDirection : int {
    WIPE_UP = 1,
    WIPE_DOWN = 2,
    WIPE_LEFT = 3,
    WIPE_RIGHT = 4,
    WIPE_RANDOM = 5,
};

enum eScreenPhase : int {
    SCREEN_PHASE_SET = 0,  ///< No step has been taken.
    SCREEN_PHASE_RUNNING = 1,
    SCREEN_PHASE_ENDED = 2,  ///< The next `Run` clears the mode.
};

/// Runs one full-screen transition at a time over the finished menu picture.
class CScreenMng : public CGsSingleton<CScreenMng> {
public:
    static constexpr int kDefaultStep = 2;

    ~CScreenMng() { DestroyBackupScreen(); }

    /// Replaces the transition at once. Only the blends read the colour, and only the wipe the
    /// rest: it takes a frame for every 200 of `duration`, and slides out what the screen holds
    /// now.
    void SetMode(eScreenMode mode, uint32_t colour, eWipeDirection direction, uint32_t duration);
    // The three transitions of the menus.
    void fadeOut() { SetMode(SCREEN_MODE_FADE_OUT, 0, WIPE_RANDOM, kFadeDuration); }
    void fadeIn() { SetMode(SCREEN_MODE_FADE_IN, 0, WIPE_RANDOM, kFadeDuration); }
    void wipe(eWipeDirection direction) { SetMode(SCREEN_MODE_WIPE, 0, direction, kWipeDuration); }

    /// Once a frame, after everything else has been drawn.
    void Run();
    bool blocksInput() const { return m_nMode != SCREEN_MODE_NONE && m_nPhase != SCREEN_PHASE_SET; }
    /// The last picture is darkening, and no menu state may run.
    bool freezesScreen() const { return m_nMode == SCREEN_MODE_FADE_OUT && blocksInput(); }

    bool CreateBackupScreen();
    void DestroyBackupScreen();
    void DrawBackupScreen(int x, int y, int w, int h, int srcX, int srcY, enumDrawOP op, int param);
    void DrawBackupScreen();
    void DrawWipeScreen();

    /// The size is that of the hole at level 1; it is divided by the level.
    bool CreateSpotlight(int w, int h);
    void DrawSpotlight(int centreX, int centreY, int level);
    void ReleaseSpotlight() { m_pSpotlight.reset(); }

    /// Blurs the screen, and keeps the result as the backup.
    bool CreateScreenBlur(int radius);
    void ScreenBlur(int, int);

    eScreenMode m_nMode = SCREEN_MODE_NONE;
    eScreenPhase m_nPhase = SCREEN_PHASE_SET;
    int m_nStep = kDefaultStep;  ///< Of the fades, blends and waits.

private:
    static constexpr uint32_t kFadeDuration = 1500;
    static constexpr uint32_t kWipeDuration = 1000;

    void startWipe(uint32_t duration);
    int wipeExtent() const;
    // These answer whether the transition goes on.
    bool step();
    bool countDown();
    bool countUp(int last, int by);
    bool stepSpotlight();
    bool stepWipe();

    uint32_t m_nColor = 0;
    int m_nCount = 0;
    eWipeDirection m_nWipeDir = WIPE_UP;
    int m_nWipePos = 0;
    int m_nWipeStep = 0;
    uint32_t m_nWipeTime = 0;
    bool m_bBackup = false;
    std::unique_ptr<CGcxOffscreenBuffer> m_pSpotlight;
    int m_nSpotW = 0;
    int m_nSpotH = 0;

    static inline _MC_GrpFrameBuffer* m_hScreenBuf = nullptr;  ///< The backup; owned.
};
