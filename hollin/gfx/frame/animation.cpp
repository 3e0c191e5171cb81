/*
 * Plays, draws and hit-tests a list of frames through a small play state, which is either the
 * animation's own or lent by a caller. Entries come first, then the frames bound to them, since
 * replacing the entries also lets go of the held frames. `Play` then starts the state, `DoPlay`
 * moves it on once per tick, and drawing and hit tests read whichever entry it points at. Sharing
 * copies use the same entry list but each has its own state, so they run independently until the
 * source drops the list.
 */
#include "hollin/gfx/frame/animation.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kOwnFrameShift = 24;
constexpr int kOtherFrameShift = 16;

// A miss is plain 0, without frame numbers. Otherwise own frame 3 and other frame 5 give
// 0x03050000 with the result in the low byte, so each frame number has to fit in eight bits.
uint32_t packHit(HitResult result, int ownFrame, int otherFrame = 0) {
    if (result == HIT_NONE) {
        return 0;
    }
    return static_cast<uint32_t>(ownFrame) << kOwnFrameShift |
           static_cast<uint32_t>(otherFrame) << kOtherFrameShift | result;
}

}  // namespace

CGxPZxAni::CGxPZxAni(bool makeClip) {
    if (makeClip) {
        CreateAniClip();
    }
}

CGxPZxAni::CGxPZxAni(CGxPZxAni* other, bool share) {
    if (other && share) {
        m_entries = other->m_entries;
        m_entriesAreShared = true;
        // The state has to exist before the flag is set: `changeFlags` writes through `m_clip`,
        // and creating the state resets its flags.
        CreateAniClip();
        changeFlags(0, ANI_SHARED_ENTRIES);
    }
}

CGxPZxAni::~CGxPZxAni() {
    CGxPZxAni::ForceDelete();
}

void CGxPZxAni::ForceDelete() {
    dropEntries();
    DeleteAniClip();
}

void CGxPZxAni::dropEntries() {
    if (m_entries && !m_entriesAreShared) {
        // Copies point at this same vector, so emptying it, and not just letting go of it, is what
        // leaves them without frames instead of with pointers to released ones.
        m_entries->clear();
    }
    m_entries.reset();
    m_entriesAreShared = false;
    m_heldFrames.clear();
}

// The new list is a separate vector. Copies made earlier keep the old, emptied one and do not see
// these entries, and a copy that calls this stops sharing.
void CGxPZxAni::setEntries(std::vector<AniEntry> entries) {
    dropEntries();
    m_entries = std::make_shared<std::vector<AniEntry>>(std::move(entries));
}

void CGxPZxAni::bindFrame(int position, CGxPZxFrame* frame) {
    borrowFrame(position, frame);
    // The reference is taken even if the position was out of range and nothing was bound, so it is
    // still given back with the others.
    m_heldFrames.push_back(Ref<CGxPZxFrame>::Adopt(frame));
}

void CGxPZxAni::borrowFrame(int position, CGxPZxFrame* frame) {
    // In a sharing copy this writes to the common list, so the source and its other copies show
    // the frame too.
    if (entry(position)) {
        (*m_entries)[position].frame = frame;
    }
}

int CGxPZxAni::frameCount() const {
    return m_entries ? static_cast<int>(m_entries->size()) : 0;
}

int CGxPZxAni::currentFramePos() const {
    // A state at frame 7 in an animation of 5 frames reads as 4. The state itself is not corrected
    // here.
    return m_clip && frameCount() > 0 ? std::min<int>(m_clip->frame, frameCount() - 1) : 0;
}

const AniEntry* CGxPZxAni::entry(int position) const {
    return position >= 0 && position < frameCount() ? &(*m_entries)[position] : nullptr;
}

CGxPZxFrame* CGxPZxAni::frameAt(int position) const {
    const AniEntry* found = entry(position);
    return found ? found->frame : nullptr;
}

const AniEntry* CGxPZxAni::shownEntry() const {
    // The state is tested separately because `currentFramePos` answers 0 without one, which would
    // pick the first entry.
    const AniEntry* current = m_clip ? entry(currentFramePos()) : nullptr;
    return current && current->frame ? current : nullptr;
}

// A count of 0 gives an empty array, not null, and it still has to be handed back.
CGxPZxAni** CGxPZxAni::DuplicateEx(int count) {
    if (count < 0) {
        return nullptr;
    }
    auto** copies = new CGxPZxAni*[count];
    std::generate_n(copies, count, [this] { return new CGxPZxAni(this, true); });
    return copies;
}

void CGxPZxAni::DeleteDuplicateArray(CGxPZxAni*** array, int count) {
    if (!array || !*array) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (CGxPZxAni* copy = (*array)[i]) {
            copy->ReleaseRef();
        }
    }
    // The caller's pointer becomes null, so a second call returns at the first test.
    delete[] std::exchange(*array, nullptr);
}

// Also resets position, tick and extra delay if the state was already its own, and detaches a
// caller's state without changing it.
bool CGxPZxAni::CreateAniClip() {
    m_ownClip = {};
    m_ownClip.flags = ANI_STOPPED;
    m_clip = &m_ownClip;
    return true;
}

void CGxPZxAni::DeleteAniClip(tagAniClip* clip) {
    // With null, a caller's state stays attached; only the animation's own is dropped.
    if (clip || m_clip == &m_ownClip) {
        m_clip = clip;
    }
}

// Needs a play state. Clearing comes before setting, so a bit named in both ends up set; `Play`
// relies on this for the loop flag.
void CGxPZxAni::changeFlags(int clear, int set) {
    m_clip->flags = static_cast<uint8_t>((m_clip->flags & ~clear) | set);
}

bool CGxPZxAni::Play(bool loop) {
    // A paused animation still carries the playing flag, so this refuses it; `Pause(false)` is
    // what resumes it. After a run without loop the state rests on the last frame, and
    // `Stop(true)` is needed first to start from the beginning.
    if (!m_clip || (m_clip->flags & ANI_PLAYING)) {
        return false;
    }
    changeFlags(ANI_STOPPED | ANI_LOOP, ANI_PLAYING | (loop ? ANI_LOOP : 0));
    m_clip->tick = 0;
    return true;
}

void CGxPZxAni::Stop(bool rewind) {
    if (!m_clip) {
        return;
    }
    changeFlags(ANI_PLAYING | ANI_PAUSED, ANI_STOPPED);
    // Without a rewind the frame and the end flag survive, which lets `advanceFrame` stop on the
    // last frame and still report the end.
    if (rewind) {
        m_clip->frame = 0;
        changeFlags(ANI_AT_END, 0);
    }
}

void CGxPZxAni::Pause(bool on) {
    if (m_clip && !(m_clip->flags & ANI_STOPPED)) {
        changeFlags(ANI_PAUSED, on ? ANI_PAUSED : 0);
    }
}

void CGxPZxAni::DoPlay() {
    if (!m_clip || frameCount() == 0 ||
        (m_clip->flags & (ANI_STOPPED | ANI_PLAYING | ANI_PAUSED)) != ANI_PLAYING) {
        return;
    }
    // The sum wraps within a byte, so an extra delay of 254 acts as -2: with a frame delay of 5,
    // 259 becomes 3.
    const auto delay = static_cast<uint8_t>(extraDelay() + entry(currentFramePos())->delay);
    // With a delay of 3 the tick goes 0, 1, 2 and back to 0, and the third call changes the frame.
    // A delay of 0 is handled apart because the remainder would divide by zero; it changes the
    // frame on each call.
    m_clip->tick = delay == 0 ? 0 : static_cast<uint8_t>((m_clip->tick + 1) % delay);
    if (m_clip->tick == 0) {
        advanceFrame();
    }
}

// Of three frames, a run without loop goes 0, 1, 2, then stays on 2 and stops. A loop returns to 0
// with the end flag set, and the next advance clears it, unless there is just one frame.
void CGxPZxAni::advanceFrame() {
    const int next = (currentFramePos() + 1) % frameCount();
    const bool wrapped = next == 0;
    changeFlags(ANI_AT_END, wrapped ? ANI_AT_END : 0);
    if (wrapped && !(m_clip->flags & ANI_LOOP)) {
        m_clip->frame = static_cast<uint8_t>(frameCount() - 1);
        Stop(false);
    } else {
        m_clip->frame = static_cast<uint8_t>(next);
    }
}

int CGxPZxAni::SetCurrentFramePos(int position) {
    if (!m_clip || frameCount() == 0) {
        return 0;
    }
    if (!entry(position)) {
        return -1;
    }
    const int previous = currentFramePos();
    // The tick is left alone, so the new frame begins as far into its delay as the old one was.
    m_clip->frame = static_cast<uint8_t>(position);
    changeFlags(ANI_AT_END, position == frameCount() - 1 ? ANI_AT_END : 0);
    return previous;
}

void CGxPZxAni::SetCurrentDelayPos(int tick) {
    const AniEntry* current = entry(currentFramePos());
    // Other ticks are ignored. If the delay and the extra are both 0, even tick 0 is refused.
    if (m_clip && current && tick >= 0 && tick < extraDelay() + current->delay) {
        m_clip->tick = static_cast<uint8_t>(tick);
    }
}

int CGxPZxAni::GetCurrentDelayFrameCount() const {
    if (!m_clip) {
        return 0;
    }
    // The extra delay is signed here, as it is in effect when `DoPlay` adds it within a byte.
    const auto extra = static_cast<int8_t>(m_clip->extraDelay);
    // With delays 4, 6 and 3, an extra of 2 and the state at frame 2, tick 1, the result is 1 + 6
    // + 8 = 15.
    int ticks = m_clip->tick;
    for (int i = 0; i < currentFramePos(); ++i) {
        ticks += entry(i)->delay + extra;
    }
    return ticks;
}

int CGxPZxAni::GetTotalDelayFrameCount() const {
    int ticks = 0;
    for (int i = 0; i < frameCount(); ++i) {
        // A delay of 0 counts as 1, as such a frame still takes one tick to play: delays 0 and 4
        // without an extra make 5.
        ticks += std::max<int>(entry(i)->delay, 1) + extraDelay();
    }
    return ticks;
}

// The offset goes through the same operation and parameter as the frame, so the two stay in
// proportion.
void CGxPZxAni::CalcRelationPos(const AniEntry& entry, int& x, int& y, enumDrawOP op, int param) {
    x += scaledBy(entry.x, op, param);
    y += scaledBy(entry.y, op, param);
}

void CGxPZxAni::Draw(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    if (const AniEntry* shown = shownEntry()) {
        CalcRelationPos(*shown, x, y, op, param);
        shown->frame->Draw(x, y, op, param, target);
    }
}

void CGxPZxAni::DrawFast(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    if (const AniEntry* shown = shownEntry()) {
        CalcRelationPos(*shown, x, y, op, param);
        shown->frame->DrawFast(x, y, op, param, target);
    }
}

void CGxPZxAni::GetCurrentPlayFrameScreenPos(int& x, int& y) const {
    // When nothing is shown, `x` and `y` come back as they were, with no other sign of it.
    if (const AniEntry* shown = shownEntry()) {
        x += shown->x;
        y += shown->y;
        shown->frame->GetFrameScreenPos(x, y, DRAWOP_COPY, 0);
    }
}

void CGxPZxAni::GetCurrentPlayFrameRect(int x, int y, TGXRECT& rect, enumDrawOP op,
                                        int param) const {
    const AniEntry* shown = shownEntry();
    if (!shown) {
        rect = {};
        return;
    }
    x += shown->x;
    y += shown->y;
    shown->frame->GetFrameScreenPos(x, y, op, param);
    rect = makeRect(x, y, shown->frame->rect().w, shown->frame->rect().h);
}

uint32_t CGxPZxAni::Intersect(const CGxPZxAni* ani, int x, int y, int px, int py, uint16_t flags) {
    const AniEntry* shown = ani ? ani->shownEntry() : nullptr;
    if (!shown) {
        return 0;
    }
    // The entry's offset moves the frame before the test. There is no second animation, so the
    // other frame number stays 0.
    return packHit(CGxPZxFrame::Intersect(shown->frame, x + shown->x, y + shown->y, px, py, flags),
                   ani->currentFramePos());
}

uint32_t CGxPZxAni::CollisionDetect(const CGxPZxAni* ani, int x, int y, const TGXRECT* rect,
                                    uint16_t flags) {
    const AniEntry* shown = ani ? ani->shownEntry() : nullptr;
    if (!shown) {
        return 0;
    }
    return packHit(
        CGxPZxFrame::CollisionDetect(shown->frame, x + shown->x, y + shown->y, rect, flags),
        ani->currentFramePos());
}

uint32_t CGxPZxAni::CollisionDetect(const CGxPZxAni* ani, int x, int y, const CGxPZxAni* other,
                                    int otherX, int otherY, uint16_t flags) {
    const AniEntry* mine = ani ? ani->shownEntry() : nullptr;
    const AniEntry* theirs = other ? other->shownEntry() : nullptr;
    if (!mine || !theirs) {
        return 0;
    }
    const HitResult result =
        CGxPZxFrame::CollisionDetect(mine->frame, x + mine->x, y + mine->y, theirs->frame,
                                     otherX + theirs->x, otherY + theirs->y, flags);
    return packHit(result, ani->currentFramePos(), other->currentFramePos());
}

int CGxPZxAni::GetAniFrameCountMe(uint32_t hit) {
    // The cast keeps just the low byte after the shift. A miss also gives 0 here, the same as a
    // hit on the first frame, so the hit value has to be tested first.
    return static_cast<uint8_t>(hit >> kOwnFrameShift);
}

int CGxPZxAni::GetAniFrameCountOpp(uint32_t hit) {
    return static_cast<uint8_t>(hit >> kOtherFrameShift);
}

HitResult CGxPZxAni::GetCollisionResult(uint32_t hit) {
    return static_cast<HitResult>(static_cast<uint8_t>(hit));
}
