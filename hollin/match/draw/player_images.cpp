/*
 * Loads the footballers' sprites and draws each figure as a stack of layers, such as head, shirt
 * and socks, that share one animation. Animations, frames and images are common to all slots,
 * while each slot has its own clip for its progress and its own outfit. `attach` therefore comes
 * before an animation is read, played or drawn. The looks have to be set before `Load`, which
 * builds the file names from them. Drawing then sets the image, palette and frames anew for each
 * layer.
 */
#include "hollin/match/draw/player_images.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gfx/frame/effect_frames.h"
#include "hollin/gfx/image/zero/zero_effect_pzd.h"
#include "hollin/gfx/package/loaders.h"
#include "hollin/platform/mc/kernel.h"

namespace {

// Indexed by `eResType`, so the order has to match that enum.
constexpr const char* CON_EXT_NAME[] = {"pzf", "pzd", "mpl"};
// An animation's index is its motion times `kDrawnDirections`, plus the direction. Portraits need
// just the first direction of standing and of running, and the last entry ends the list.
constexpr int kPortraitAnimations[] = {MOTION_STAND * kDrawnDirections,
                                       MOTION_RUN* kDrawnDirections, kEndOfAniList};
constexpr int kFirstSpecialAnimation = MOTION_FIRST_WIND_UP * kDrawnDirections;

/// The colour column of the home kit for the kinds that are kit; 0 for the others.
constexpr int homeKitColumn(int kind) {
    switch (kind) {
        case IMAGE_SHIRT:
            return TEAM_COLUMN_HOME_KIT + KIT_SHIRT_COLOUR;
        case IMAGE_SHORTS:
            return TEAM_COLUMN_HOME_KIT + KIT_SHORTS_COLOUR;
        case IMAGE_SOCKS:
            return TEAM_COLUMN_HOME_KIT + KIT_SOCKS_COLOUR;
        default:
            return 0;
    }
}

Ref<CGxPZDMgr> newImageManager() {
    return Ref<CGxPZDMgr>::Adopt(new CGxZeroEffectExPZDMgr);
}

}  // namespace

void CScPlayerImg::Init() {
    // `Delete` keeps the looks and outfits, so a `Load` after it brings back the same figures.
    // `Init` clears those as well.
    Delete();
    m_variants = {};
    m_outfits = {};
    m_allAnimations = true;
}

void CScPlayerImg::Delete() {
    // The animations only borrow the kinds' frames, so they go first.
    m_animations.Reset();
    m_kinds = {};
    m_clips = {};
    m_control.Delete();
    m_layers.Delete();
}

void CScPlayerImg::UpdateImageInfo(int teamRow, int head) {
    TZXLLoader teams;
    teams.Create("XlsTeam.zt1", true);
    // Clears the looks of every kind, then chooses the head. Just slot 0 gets the team's colours,
    // and kinds that are not kit get 0.
    m_variants = {};
    m_variants[IMAGE_HEAD].looks[0] = static_cast<uint8_t>(head);
    for (int kind = 0; kind < IMAGE_KIND_COUNT; ++kind) {
        const int column = homeKitColumn(kind);
        m_outfits[0].appearance.colour[kind] =
            static_cast<uint8_t>(column != 0 ? teams.GetVal(column, teamRow) : 0);
    }
}

void CScPlayerImg::GetResName(char (&out)[kResNameSize], int kind, int look, eResType type) {
    if (type == PLAYER_RES_IMAGES) {
        // The remainder keeps the look to two digits: kind 2 with look 105 becomes
        // "player2-05.pzd". Frames and palettes are shared by all looks of a kind, so their names
        // leave the look out.
        MC_knlSprintk(out, "player%d-%02d.%s", kind, look % 100, CON_EXT_NAME[type]);
    } else {
        MC_knlSprintk(out, "player%d.%s", kind, CON_EXT_NAME[type]);
    }
}

// Can be called again, since the loaders below skip what is already there. For the same reason, a
// change of `allAnimations` does not reach animations and frames that are loaded until `Delete`
// has run.
void CScPlayerImg::Load(bool allAnimations) {
    m_allAnimations = allAnimations;
    m_control.Create("XlsAniCtrl.zt1", true);
    m_layers.Create("XlsAniIndex.zt1", true);
    loadAnimations();
    for (int kind = 0; kind < IMAGE_KIND_COUNT; ++kind) {
        loadFrames(kind);
        // The special effects are large and rare: each is loaded when it is first drawn.
        for (int variant = 1; kind != IMAGE_SPECIAL_EFFECT && variant < m_variants[kind].count;
             ++variant) {
            loadVariant(kind, variant);
        }
    }
    if (m_animations && m_kinds[IMAGE_HEAD].frames) {
        // Gives the animations a set of frames to start with. `drawLayers` later swaps in those of
        // each layer.
        m_animations->GetPZAMgr()->ChangeAniFrameAll(m_kinds[IMAGE_HEAD].frames.Get());
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (CGxPZxAni* standing = attach(slot, 0)) {
            standing->Play(true);
        }
    }
}

void CScPlayerImg::loadAnimations() {
    constexpr const char* kFile = "player.pza";
    if (!m_animations) {
        m_animations = Ref<CGxPZxMgr>::Adopt(
            m_allAnimations ? GsLoadPza(kFile, true, true)
                            : GsLoadPzaPart(kPortraitAnimations, kFile, true, true));
    }
}

void CScPlayerImg::loadFrames(int kind) {
    KindSprites& sprites = m_kinds[kind];
    if (sprites.frames) {
        return;
    }
    char frameFile[kResNameSize];
    char imageFile[kResNameSize];
    char paletteFile[kResNameSize];
    GetResName(frameFile, kind, 0, PLAYER_RES_FRAMES);
    GetResName(imageFile, kind, m_variants[kind].looks[0], PLAYER_RES_IMAGES);
    GetResName(paletteFile, kind, 0, PLAYER_RES_PALETTES);
    sprites.images[0] = newImageManager();
    sprites.palettes = std::make_unique<CGxChangePaletteWRT>();
    // If this fails, `frames` stays null: `drawLayers` leaves the kind out, and the next `Load`
    // tries again.
    sprites.frames = Ref<CGxPZFMgr>::Adopt(ScLoadPzf(
        frameFile, imageFile, paletteFile, sprites.images[0].Get(), sprites.palettes.get()));
}

CGxPZFMgr* CScPlayerImg::ScLoadPzf(const char* pzf, const char* pzd, const char* mpl,
                                   CGxPZDMgr* images, CGxChangePaletteWRT* palettes) const {
    auto frames = makeRef<CGxZeroEffectExPZFMgr>();
    if (!images->SetSource(pzd, GXPZX_SRC_RESOURCE) || !images->Open() ||
        !frames->SetSource(pzf, GXPZX_SRC_RESOURCE)) {
        return nullptr;
    }
    frames->GetContainer()->SetKeepIndexes(true);
    if (!frames->Open()) {
        return nullptr;
    }
    if (m_allAnimations) {
        frames->LoadFrameAll(images);
    } else {
        for (const uint16_t index : kPortraitFrames) {
            // The load itself is what counts here, so the reference to the frame is given up at
            // once.
            Ref<CGxPZxFrame>::Adopt(frames->LoadFrame(index, images)).Reset();
        }
    }
    frames->Close();
    images->Close();
    palettes->SetSource(mpl, GXPZX_SRC_RESOURCE, images);
    // Hands the ownership to the caller, which adopts it. The early returns above release the
    // manager through `Ref`.
    return frames.Detach();
}

void CScPlayerImg::loadVariant(int kind, int variant) {
    Ref<CGxPZDMgr>& images = m_kinds[kind].images[variant];
    if (images) {
        return;
    }
    char file[kResNameSize];
    GetResName(file, kind, m_variants[kind].looks[variant], PLAYER_RES_IMAGES);
    // Stored before the file is opened. A file that fails leaves a manager without images, so
    // later calls return early instead of trying it again at each drawing.
    images = newImageManager();
    if (images->SetSource(file, GXPZX_SRC_RESOURCE) && images->Open()) {
        images->LoadImageAll();
        images->Close();
    }
}

CGxPZxAni* CScPlayerImg::attach(int slot, int animation) {
    CGxPZxAni* ani = m_animations ? m_animations->GetAni(animation) : nullptr;
    if (ani != nullptr) {
        // One animation serves all slots, so the slot's own clip is passed in before each use.
        // Callers have to expect null for an animation that is not loaded.
        ani->DeleteAniClip(&m_clips[slot]);
    }
    return ani;
}

void CScPlayerImg::DoPlay(int slot, int animation) {
    if (CGxPZxAni* ani = attach(slot, animation)) {
        ani->DoPlay();
    }
}

void CScPlayerImg::restart(int slot, int animation) {
    // Emptied before it is attached, so that no progress of the previous motion is carried over.
    m_clips[slot] = {};
    if (CGxPZxAni* ani = attach(slot, animation)) {
        ani->Play(true);
    }
}

int CScPlayerImg::elapsedTicks(int slot, int animation) {
    const CGxPZxAni* ani = attach(slot, animation);
    return ani != nullptr ? ani->GetCurrentDelayFrameCount() : 0;
}

eMotionType CScPlayerImg::followUp(eMotionType motion) const {
    const int next = control(MOTION_COLUMN_FOLLOW_UP, motion);
    // A value outside the motions, such as -1, falls back to standing.
    return next >= 0 && next < kMotionCount ? static_cast<eMotionType>(next) : MOTION_STAND;
}

void CScPlayerImg::CComsu_ChangePalette(int index, CGxChangePaletteWRT* palettes,
                                        CGxPZDMgr* images) {
    CGxPalette16* palette = images->GetPalette16();
    // The palette that `palettes` already targets is skipped, because `ChangePalette` recolours
    // that one. This covers the images of the other variants.
    if (palette != nullptr && palette != palettes->GetTarget()) {
        palette->ReplacePalette(palettes->GetColours(index));
    }
}

bool CScPlayerImg::takesColour(int kind, int variant) const {
    const int look = m_variants[kind].looks[variant];
    // Heads take a colour up to `kLastColouredHead`. For the other kinds just look 0 does, and the
    // rest keep the palette of their file.
    return kind == IMAGE_HEAD ? look <= kLastColouredHead : look == 0;
}

template <class PaletteOfKind>
void CScPlayerImg::drawLayers(int slot, int animation, bool mirrored, int x, int y,
                              PaletteOfKind paletteOf) {
    CGxPZxAni* ani = attach(slot, animation);
    if (ani == nullptr) {
        return;
    }
    CGxPZAMgr& animations = *m_animations->GetPZAMgr();
    // The animation's current frame is also the row of the layer table, and each column names the
    // kind to draw there. Later columns cover earlier ones, and a frame outside the table draws
    // nothing.
    const int frame =
        animations.GetContainer()->GetAniFrameIndex(animation, ani->currentFramePos());
    for (int layer = 0; layer < kLayers && frame >= 0 && frame < m_layers.GetY(); ++layer) {
        const int kind = m_layers.GetVal(layer, frame);
        if (kind < 0 || kind >= IMAGE_KIND_COUNT || !m_kinds[kind].frames) {
            continue;
        }
        KindSprites& sprites = m_kinds[kind];
        const int variant = m_outfits[slot].variant[kind];
        const bool isBody = kind != IMAGE_SPECIAL_EFFECT;
        // The effect is loaded here on first use, and just for animations from the first wind-up
        // on.
        if (!isBody && animation >= kFirstSpecialAnimation) {
            loadVariant(kind, variant);
        }
        CGxPZDMgr* images = sprites.images[variant].Get();
        if (images != nullptr && (isBody || animation >= kFirstSpecialAnimation)) {
            // The frames still hold the images of whoever was drawn last, so they are changed
            // before each drawing. Without this, a footballer could appear with another one's
            // look.
            sprites.frames->ChangeModule(frame, images);
        }
        if (images != nullptr && isBody && takesColour(kind, variant)) {
            CComsu_ChangePalette(paletteOf(kind), sprites.palettes.get(), images);
        }
        if (isBody) {
            sprites.palettes->ChangePalette(paletteOf(kind));
        }
        // Swaps the frames under the running animation, so one clip position keeps all layers in
        // step.
        animations.ChangeAniFrame(animation, sprites.frames.Get());
        ani->Draw(x, y, mirrored ? DRAWOP_FLIP : DRAWOP_COPY, FLIP_LEFT_RIGHT);
    }
}

void CScPlayerImg::Draw(int slot, int animation, bool mirrored, int x, int y) {
    const PerImageKind& colours = m_outfits[slot].appearance.colour;
    // Colours are stored from 1 and palettes count from 0: colour 3 uses palette 2, and a colour
    // of 0 gives -1.
    drawLayers(slot, animation, mirrored, x, y, [&](int kind) { return colours[kind] - 1; });
}

void CScPlayerImg::Draw2(int slot, int animation, bool mirrored, int x, int y, int kitItem,
                         int socksItem, int headColour, int skinColour) {
    const TZXLLoader* teams = CScResMgr::instance().GetXLL(RES_XLS_TEAM);
    const int teamRow = CScSaveMgr::instance().m_myLeague.team;
    // The first rule that fits wins: a worn item, then the given head or skin colour, then the
    // home kit of the user's league team, and last the slot's own colour. An item below 1 or a
    // negative colour means that none was given.
    drawLayers(slot, animation, mirrored, x, y, [&](int kind) {
        const int item = kind == IMAGE_SOCKS ? socksItem : kitItem;
        if (homeKitColumn(kind) != 0 && item >= 1) {
            // An item is the palette index itself, without the 1 that is taken off the colours
            // below.
            return item;
        }
        if (kind == IMAGE_HEAD && headColour >= 0 && takesColour(kind, 0)) {
            return headColour - 1;
        }
        if ((kind == IMAGE_ARMS || kind == IMAGE_LEGS) && skinColour >= 0) {
            return skinColour - 1;
        }
        // Without the team table, the kit falls through to the slot's own colours.
        if (homeKitColumn(kind) != 0 && teams != nullptr) {
            return teams->GetVal(homeKitColumn(kind), teamRow) - 1;
        }
        return m_outfits[slot].appearance.colour[kind] - 1;
    });
}
