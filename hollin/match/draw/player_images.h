// The footballers' sprites. A footballer is a stack of up to seven pictures, each of one image kind
// and in his own look and colour, all moved by one set of animations.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "hollin/gamesys/data/typed_table.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "hollin/gfx/package/package_manager.h"
#include "hollin/match/match_records.h"
#include "hollin/match/players/appearance.h"
#include "hollin/match/players/motion.h"

enum eResType : int {
    PLAYER_RES_FRAMES = 0,
    PLAYER_RES_IMAGES = 1,
    PLAYER_RES_PALETTES = 2,
};

/// A slot is a player number; the menus' portrait is slot 0. Missing files are not drawn.
class CScPlayerImg {
public:
    static constexpr int kSlots = kTeamCount * kPlayersOnPitch;
    static constexpr int kMostVariants = 25;
    static constexpr int kLayers = 7;
    static constexpr size_t kResNameSize = 16;
    /// All that the portrait's two animations, standing and running towards the viewer, may use.
    static constexpr std::array<uint16_t, 9> kPortraitFrames = {12, 13, 14, 39, 40, 41, 42, 43, 44};

    /// The looks of one image kind that are in use. A look's place in the list is its variant.
    struct Variants {
        std::array<uint8_t, kMostVariants> looks{};
        uint8_t count = 1;
    };

    /// What one slot wears.
    struct Outfit {
        Appearance appearance;
        PerImageKind variant{};
    };

    CScPlayerImg() = default;
    ~CScPlayerImg() { Delete(); }

    void Init();
    /// Dresses slot 0 for a portrait: that head, and the home kit of that team.
    void UpdateImageInfo(int teamRow, int head);
    /// Loads what the lists of variants need and is not loaded yet.
    void Load(bool allAnimations);
    void Delete();

    void Draw(int slot, int animation, bool mirrored, int x, int y);
    /// A portrait. Items of 0 leave the kit of the my-league team; colours count from 1.
    void Draw2(int slot, int animation, bool mirrored, int x, int y, int kitItem, int socksItem,
               int headColour, int skinColour);

    void DoPlay(int slot, int animation);
    void restart(int slot, int animation);
    bool hasEnded(int slot) const { return (m_clips[slot].flags & ANI_AT_END) != 0; }
    int elapsedTicks(int slot, int animation);

    /// A cell of the animation control table.
    int control(eMotionColumn column, int motion) const { return m_control.GetVal(column, motion); }
    eMotionType followUp(eMotionType motion) const;
    bool isInterruptible(eMotionType motion) const {
        return control(MOTION_COLUMN_LOCK, motion) == 0;
    }
    /// From a footballer to the point at which that motion meets the ball.
    ScP3D reachOf(eMotionType motion, int facing) const {
        return GetMovePos(facing, pixels(control(MOTION_COLUMN_CONTACT_DISTANCE, motion)));
    }

    static void GetResName(char (&out)[kResNameSize], int kind, int look, eResType type);
    CGxPZFMgr* ScLoadPzf(const char* pzf, const char* pzd, const char* mpl, CGxPZDMgr* images,
                         CGxChangePaletteWRT* palettes) const;
    /// Lends palette `index` of the switcher to another image file of the same kind.
    static void CComsu_ChangePalette(int index, CGxChangePaletteWRT* palettes, CGxPZDMgr* images);

    /// Whoever fills these calls `Load` afterwards. Variants may be added, but not changed.
    std::array<Variants, IMAGE_KIND_COUNT> m_variants;
    std::array<Outfit, kSlots> m_outfits;

private:
    struct KindSprites {
        std::array<Ref<CGxPZDMgr>, kMostVariants> images;
        Ref<CGxPZFMgr> frames;
        std::unique_ptr<CGxChangePaletteWRT> palettes;
    };

    void loadAnimations();
    void loadFrames(int kind);
    void loadVariant(int kind, int variant);
    /// The animation, playing by the slot's state; null when it is missing.
    CGxPZxAni* attach(int slot, int animation);
    bool takesColour(int kind, int variant) const;
    template <class PaletteOfKind>
    void drawLayers(int slot, int animation, bool mirrored, int x, int y, PaletteOfKind paletteOf);

    std::array<KindSprites, IMAGE_KIND_COUNT> m_kinds;
    std::array<tagAniClip, kSlots> m_clips{};
    Ref<CGxPZxMgr> m_animations;
    TZXLLoader m_control;
    /// By layer and frame: the image kind to draw, or -1.
    TZXLLoader m_layers;
    bool m_allAnimations = true;
};
