/*
 * Loads sprite packages and flags, and draws from them by index. Loading goes through `adopt`,
 * which takes over the package and starts its animations; drawing and measuring go through three
 * lookups that turn a missing package into null. Because those nulls are checked before use,
 * callers can draw without asking whether a file was there. Animations move only when they are
 * advanced, so drawing one twice shows the same picture.
 */
#include "hollin/match/draw/match_assets.h"

#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gfx/image/pzx_bitmap.h"
#include "hollin/gfx/package/loaders.h"

namespace {

Ref<CGxPZxFrame> loadFlag(int frame) {
    return Ref<CGxPZxFrame>::Adopt(
        static_cast<CGxPZxFrame*>(GsLoadPzxPart("raceFlag.pzx", GXPZX_TYPE_PZF, frame, true)));
}

template <class Picture>
void drawIfPresent(Picture* picture, int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0) {
    if (picture != nullptr) {
        picture->Draw(x, y, op, param);
    }
}

}  // namespace

MatchPackage& MatchPackage::load() {
    if (!m_loadTried) {
        adopt(GsLoadPzx(m_fileName));
    }
    return *this;
}

// Replaces whatever is loaded, without looking at `m_loadTried`. As `adopt` sets that flag, a
// later `load` keeps these colours instead of reading the plain package.
void MatchPackage::loadRecoloured(const char* paletteFile, int palette) {
    adopt(GsLoadPzxPal(m_fileName, paletteFile, palette));
}

void MatchPackage::adopt(CGxPZxMgr* package) {
    m_package = Ref<CGxPZxMgr>::Adopt(package);
    m_loadTried = true;
    // Testing the package in the condition makes the loop end at once after a failed load. An
    // animation is played only if its clip could be created.
    for (int index = 0; m_package && index < m_package->GetAniCount(); ++index) {
        CGxPZxAni* ani = animation(index);
        if (ani != nullptr && ani->CreateAniClip()) {
            ani->Play(true);
        }
    }
}

// Both parts matter: with the flag left set, `load` would never read the file again.
void MatchPackage::release() {
    m_package.Reset();
    m_loadTried = false;
}

void MatchPackage::drawImage(int index, int x, int y, enumDrawOP op, int param) const {
    drawIfPresent(image(index), x, y, op, param);
}

void MatchPackage::drawFrame(int index, int x, int y, enumDrawOP op, int param) const {
    drawIfPresent(frame(index), x, y, op, param);
}

void MatchPackage::drawAnimation(int index, int x, int y, enumDrawOP op, int param) const {
    drawIfPresent(animation(index), x, y, op, param);
}

void MatchPackage::playAnimation(int index, int x, int y, enumDrawOP op, int param) {
    // Drawing comes first, so that after `rewind` the opening picture is seen before the animation
    // moves on.
    drawAnimation(index, x, y, op, param);
    advance(index);
}

void MatchPackage::advance(int index) {
    if (CGxPZxAni* ani = animation(index)) {
        ani->DoPlay();
    }
}

void MatchPackage::advanceAll() {
    for (int index = 0; m_package && index < m_package->GetAniCount(); ++index) {
        advance(index);
    }
}

void MatchPackage::rewind(int index) {
    if (CGxPZxAni* ani = animation(index)) {
        ani->SetCurrentFramePos(0);
    }
}

CGxPZxBitmap* MatchPackage::image(int index) const {
    return m_package ? m_package->GetImage(index) : nullptr;
}

CGxPZxFrame* MatchPackage::frame(int index) const {
    return m_package ? m_package->GetFrame(index) : nullptr;
}

CGxPZxAni* MatchPackage::animation(int index) const {
    return m_package ? m_package->GetAni(index) : nullptr;
}

int MatchPackage::imageWidth(int index) const {
    const CGxPZxBitmap* found = image(index);
    return found != nullptr ? found->GetWidth() : 0;
}

int MatchPackage::imageHeight(int index) const {
    const CGxPZxBitmap* found = image(index);
    return found != nullptr ? found->GetHeight() : 0;
}

int MatchPackage::frameWidth(int index) const {
    const CGxPZxFrame* found = frame(index);
    return found != nullptr ? found->rect().w : 0;
}

TGXRECT MatchPackage::box(int frameIndex, int index) const {
    const CGxPZxFrame* found = frame(frameIndex);
    return found != nullptr ? found->GetBoundingBox(BOX_LIST_ATTACK, index) : TGXRECT{};
}

void TeamFlags::load(PerTeam<int> teamRows) {
    for (int team = 0; team < kTeamCount; ++team) {
        const int row = teamRows[team];
        // Sharing copies the references loaded for the user's team, so that team must come earlier
        // in the loop. With rows 7 and 7 the opponent loads nothing; with 7 and 9 it loads its own
        // pair.
        const bool shared = team == kOpponentTeam && row == teamRows[kUserTeam];
        m_flags[team] = shared ? m_flags[kUserTeam]
                               : Pair{loadFlag(row), loadFlag(row + FRAME_FIRST_LARGE_FLAG)};
    }
}

void TeamFlags::drawSmall(int team, int x, int y) const {
    drawIfPresent(m_flags[team].small.Get(), x, y);
}

void TeamFlags::drawLarge(int team, int x, int y) const {
    drawIfPresent(m_flags[team].large.Get(), x, y);
}

const TZXLLoader& MatchAssets::loadTutorialTable() {
    tutorialTable.Create("XlsTutorialT.zt1", true);
    return tutorialTable;
}
