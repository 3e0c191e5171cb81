// An animation is a sequence of frames. Where it stands is kept apart, in a play state, so that
// one animation can serve many players and one player's state can move between animations.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hollin/gfx/frame/frame.h"

enum AniClipFlag : uint8_t {
    ANI_STOPPED = 0x01,
    ANI_PLAYING = 0x02,
    ANI_AT_END = 0x04,  ///< Playback has just passed the last frame, or was set to it.
    ANI_PAUSED = 0x08,
    ANI_LOOP = 0x10,
    ANI_SHARED_ENTRIES = 0x20,  ///< Made for a copy. For information only: states get replaced.
};

struct tagAniClip {
    uint8_t frame = 0;
    uint8_t tick = 0;
    uint8_t flags = 0;
    uint8_t extraDelay = 0;  ///< Ticks added to the delay of every frame.
};
static_assert(sizeof(tagAniClip) == 4);

struct AniEntry {
    CGxPZxFrame* frame = nullptr;
    int16_t x = 0;  ///< The frame's origin, from the animation's.
    int16_t y = 0;
    uint8_t delay = 0;  ///< Ticks for which the frame shows; 0 acts as 1.
};

/// Without a play state an animation neither plays nor draws.
class CGxPZxAni : public CGxReference {
public:
    CGxPZxAni() = default;
    explicit CGxPZxAni(bool makeClip);
    /// The play state stays the caller's.
    explicit CGxPZxAni(tagAniClip* clip) : m_clip(clip) {}
    /// With `share`, plays the other's frames by a state of its own. The frames stay the other's:
    /// when that is deleted, the copy is left with none.
    CGxPZxAni(CGxPZxAni* other, bool share);
    ~CGxPZxAni() override;
    void ForceDelete() override;

    /// `count` sharing copies, to be given back to `DeleteDuplicateArray`.
    CGxPZxAni** DuplicateEx(int count);
    static void DeleteDuplicateArray(CGxPZxAni*** array, int count);

    /// Gives the animation a play state of its own, stopped on the first frame.
    bool CreateAniClip();
    /// Plays by `clip`, which stays the caller's. Null only drops a state of the animation's own.
    void DeleteAniClip(tagAniClip* clip = nullptr);
    tagAniClip* clip() const { return m_clip; }

    /// Goes on from the current frame. False, changing nothing, when already playing.
    bool Play(bool loop);
    void Stop(bool rewind);
    void Pause(bool on);
    /// Advances by one tick.
    void DoPlay();

    /// Returns the frame that was current; -1 for a position out of range, 0 without frames.
    int SetCurrentFramePos(int position);
    void SetCurrentDelayPos(int tick);
    /// Ticks since the start of the first frame.
    int GetCurrentDelayFrameCount() const;
    int GetTotalDelayFrameCount() const;

    /// A flip mirrors the frame but not its offset.
    void Draw(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
              _MC_GrpFrameBuffer* target = nullptr);
    void DrawFast(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
                  _MC_GrpFrameBuffer* target = nullptr);
    void GetCurrentPlayFrameScreenPos(int& x, int& y) const;
    void GetCurrentPlayFrameRect(int x, int y, TGXRECT& rect, enumDrawOP op, int param) const;

    /// The frames' hit tests on the current frames. A hit also tells which frames those were; the
    /// three functions below take it apart.
    static uint32_t Intersect(const CGxPZxAni* ani, int x, int y, int px, int py, uint16_t flags);
    static uint32_t CollisionDetect(const CGxPZxAni* ani, int x, int y, const TGXRECT* rect,
                                    uint16_t flags);
    static uint32_t CollisionDetect(const CGxPZxAni* ani, int x, int y, const CGxPZxAni* other,
                                    int otherX, int otherY, uint16_t flags);
    static int GetAniFrameCountMe(uint32_t hit);
    static int GetAniFrameCountOpp(uint32_t hit);
    static HitResult GetCollisionResult(uint32_t hit);

    int frameCount() const;
    /// The play state's frame, held within this animation: the state may come from a longer one.
    int currentFramePos() const;
    /// Null when there is no such entry.
    const AniEntry* entry(int position) const;
    /// Null when there is no such entry, or no frame is bound to it.
    CGxPZxFrame* frameAt(int position) const;

    /// Replaces the entries, by ones that have no frames yet.
    void setEntries(std::vector<AniEntry> entries);
    /// Shows `frame` at `position`, and takes over the caller's reference on it.
    void bindFrame(int position, CGxPZxFrame* frame);
    /// Shows `frame` at `position` and holds no reference on it: it must outlive its use here.
    void borrowFrame(int position, CGxPZxFrame* frame);

private:
    /// Null unless there is a play state and a frame to show.
    const AniEntry* shownEntry() const;
    static void CalcRelationPos(const AniEntry& entry, int& x, int& y, enumDrawOP op, int param);
    int extraDelay() const { return m_clip ? m_clip->extraDelay : 0; }
    void changeFlags(int clear, int set);
    void advanceFrame();
    void dropEntries();

    tagAniClip* m_clip = nullptr;  ///< `m_ownClip`, someone else's, or none.
    tagAniClip m_ownClip;
    std::shared_ptr<std::vector<AniEntry>> m_entries;
    bool m_entriesAreShared = false;
    std::vector<Ref<CGxPZxFrame>> m_heldFrames;  ///< All that were bound, whatever shows now.
};
