/*
 * Turns the pose words of "footballers/XlsAniCtrl.csv" into one animation for each motion and
 * direction, and collects the views to be drawn. readClips shares a single FrameNumbers among all
 * clips, so a view that returns keeps its frame. The order of the rows and directions thus decides
 * both the animations' order and the frames' numbers.
 */
#include "samples/hollin/footballers/clips.h"

#include <algorithm>
#include <sstream>

#include "hollin/match/draw/player_images.h"
#include "samples/hollin/tables/table_builder.h"

namespace samples {
namespace {

constexpr int kLongestClip = MOTION_COLUMN_LAST_TICK + 1;
constexpr auto& kPortraitFrames = CScPlayerImg::kPortraitFrames;

/// Gives each view one frame.
class FrameNumbers {
public:
    explicit FrameNumbers(std::vector<View>& frames) : m_frames(frames) {}

    /// -1 when the portrait has no frame left.
    int of(const View& view, bool inPortrait) {
        const auto known = std::find(m_frames.begin(), m_frames.end(), view);
        if (known != m_frames.end()) {
            return static_cast<int>(known - m_frames.begin());
        }
        const int frame = inPortrait ? nextOfPortrait() : nextOther();
        if (frame >= 0) {
            // Portrait frames can lie beyond the end, so the list grows to reach them, and the
            // gaps hold empty views until nextOther fills them. The maximum keeps it from
            // shrinking.
            m_frames.resize(std::max<size_t>(m_frames.size(), frame + 1));
            m_frames[frame] = view;
        }
        return frame;
    }

private:
    int nextOfPortrait() {
        return m_portraitsUsed < kPortraitFrames.size() ? kPortraitFrames[m_portraitsUsed++] : -1;
    }

    int nextOther() {
        // Passes over the numbers that are reserved for the portrait.
        while (std::count(kPortraitFrames.begin(), kPortraitFrames.end(), m_next) != 0) {
            ++m_next;
        }
        return m_next++;
    }

    std::vector<View>& m_frames;
    size_t m_portraitsUsed = 0;
    int m_next = 0;
};

formats::Animation readClip(const Csv& motions, size_t motion, int direction,
                            FrameNumbers& numbers) {
    const bool inPortrait = direction == 0 && (motion == MOTION_STAND || motion == MOTION_RUN);
    formats::Animation clip;
    std::istringstream words(motions.text(motion, "poses"));
    int ticks = 0;
    for (std::string word; words >> word; ++ticks) {
        // A dash holds the pose before it for one more tick: "a - - b" makes two entries and
        // counts as four ticks.
        if (word == "-" && !clip.empty()) {
            ++clip.back().delay;
            continue;
        }
        clip.push_back({numbers.of({word, direction}, inPortrait)});
        if (clip.back().frame < 0) {
            motions.fail(motion, "standing and running may have only nine poses between them");
        }
    }
    if (ticks == 0 || ticks > kLongestClip) {
        motions.fail(motion, "a clip must have 1 to 12 ticks");
    }
    return clip;
}

}  // namespace

Clips readClips(const Folders& folders) {
    const Csv motions = readCsv(folders, "footballers/XlsAniCtrl.csv");
    Clips clips;
    // Keeps a reference to `clips.frames` and fills it while the clips are read.
    FrameNumbers numbers(clips.frames);
    for (size_t motion = 0; motion < motions.rowCount(); ++motion) {
        for (int direction = 0; direction < kDrawnDirections; ++direction) {
            clips.animations.add(readClip(motions, motion, direction, numbers));
        }
    }
    return clips;
}

}  // namespace samples
