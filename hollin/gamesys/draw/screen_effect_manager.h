// Transitions and distortions of the whole screen. It needs the drawing facade.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "hollin/gamesys/singleton.h"
#include "hollin/gfx/draw_op.h"
#include "hollin/platform/mc/graphics.h"

class CGsScreenEffMgr : public CGsSingleton<CGsScreenEffMgr> {
public:
    /// A fade's level is how much of its colour shows. Black goes to the fade-out worker instead,
    /// for which the level is how much of the picture shows: such a fade runs the other way round.
    enum eFadeMode : int32_t {
        FADE_NONE = 0,
        FADE_IN = 1,     ///< The level falls, and the fade stays on at level 0.
        FADE_OUT = 2,    ///< The level rises.
        FADE_CROSS = 3,  ///< From the screen as it was when the fade was set.
    };
    enum FadeState : int32_t { FADE_IDLE = 0, FADE_RUNNING = 1, FADE_FINISHED = 2 };
    enum eFilterType : int32_t { FILTER_LENS = 0, FILTER_TWIRL = 1 };

    static constexpr int kTopLevel = 15;
    /// The filter's map holds indexes of 16 bits.
    static constexpr int kMaxFilterSize = 256;

    /// `rows` gives each screen row's first pixel and stays the caller's. It may be null.
    explicit CGsScreenEffMgr(Pixel16** rows);
    virtual ~CGsScreenEffMgr() = default;

    /// A cross-fade saves the screen, in the saved screen there is or a new one. Without memory
    /// for one it fades out to black instead.
    void SetMode(eFadeMode mode, uint32_t color);
    /// Tints the screen for `duration` frames or, with 0, until further notice. Level 0 ends it.
    void SetRGBBlend(int color, int level, int duration);
    /// Starts `mode` unless it is running. A negative `level` leaves the tint alone.
    void SetModeAndBlend(eFadeMode mode, int level, uint32_t color, bool reset);
    /// Once a frame, after everything else is drawn.
    void DrawUpdate();
    eFadeMode GetMode() const { return m_fade.mode; }
    FadeState GetState() const { return m_fade.state; }

    /// Makes room for a saved screen, unless there is one. `CopyBackupScreen` fills it.
    bool CreateBackupScreen();
    void DestroyBackupScreen() { m_backup.reset(); }
    void CopyBackupScreen();
    void DrawBackupScreen(enumDrawOP op, int param) const;
    void CreatePitchLookupTbl();

    /// A round distortion that is `size` pixels across.
    bool CreateFilterBuffer(int size, eFilterType type);
    void DestroyFilterBuffer();
    /// Copies from the screen into the filter's source, as far as both reach.
    void CopyScreenArea(int toX, int toY, int fromX, int fromY, int w, int h);
    void DrawApplyFilter(int centerX, int centerY);

    /// Enlarges the screen about a point. It works in the saved screen, whose picture is lost.
    void DrawZoom(int centerX, int centerY, int percent);
    /// Draws the saved screen on black, turned and scaled about the middle.
    void DrawRotationZoom(int angle, int percent);
    /// Turns `table` on by one place and waves the screen by it. Null selects a gentle wave.
    void ScreenHaze(bool horizontal, int8_t* table, int count);

private:
    struct Fade {
        eFadeMode mode = FADE_NONE;
        uint32_t color = 0;
        int level = kTopLevel;
        FadeState state = FADE_IDLE;
    };
    struct Tint {
        int level = 0;  ///< 0 is off.
        Pixel16 color = 0;
        int framesLeft = 0;  ///< 0 is without end.
    };
    struct BufferDeleter {
        void operator()(_MC_GrpFrameBuffer* buffer) const {
            MC_grpDestroyOffScreenFrameBuffer(buffer);
        }
    };

    static int width();
    static int height();
    void drawTint();
    void drawFade() const;
    void stepFade();

    Fade m_fade;
    Tint m_tint;
    std::unique_ptr<_MC_GrpFrameBuffer, BufferDeleter> m_backup;

    int m_filterSize = 0;
    std::vector<Pixel16> m_filterSource;
    std::vector<uint16_t> m_filterMap;  ///< For each pixel, the index of the one that it shows.

    // Work arrays of the zooms, each as long as the screen's longer side.
    std::vector<int32_t> m_columnMap;
    std::vector<int32_t> m_rowMap;
    std::vector<int32_t> m_cosines;
    std::vector<int32_t> m_sines;

    Pixel16** m_rows = nullptr;
    std::vector<Pixel16*> m_ownRows;
    std::array<int8_t, 20> m_haze{-1, -2, -2, -3, -3, -3, -2, -2, -1, 0,
                                  1,  2,  2,  3,  3,  3,  2,  2,  1,  0};
};
