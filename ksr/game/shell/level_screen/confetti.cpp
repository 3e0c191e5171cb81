/*
 * Tosses one piece of paper with a random colour, place, lifetime and fall. toss builds two
 * timelines: the fall, which plays as the element's current one, and the flutter through the
 * frames of one colour, which is kept apart in frameTimeline. update therefore has to advance the
 * flutter by hand.
 */
#include "ksr/game/shell/level_screen/confetti.h"

#include <cmath>

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/game/quads/level_screen_quads.h"

namespace {

struct Range {
    int low;
    int high;
};

constexpr int kLeftmostStart = -100;
constexpr Range kStartY{-20, 50};
constexpr Range kLifeMilliseconds{2000, 5000};
// The ranges hold whole numbers, so finer steps come from scaling by kThousandth: a draw of 180000
// is a fall of 180 units, and 2500 milliseconds become 2.5 seconds.
constexpr Range kFallThousandths{150000, 250000};
constexpr Range kDegrees{-360, 360};
constexpr double kThousandth = 0.001;

constexpr float kFlutterFrameSeconds = 0.05f;
constexpr int kFlutterStartFrames = 8;
constexpr float kGrowSeconds = 0.3f;

float randomIn(Range range) {
    return static_cast<float>(randomInRange(range.low, range.high));
}

Timeline* createFall(Vector start, float life) {
    const auto endY =
        static_cast<float>(std::trunc(start.y + randomIn(kFallThousandths) * kThousandth));
    const float startAngle = randomIn(kDegrees);
    const float endAngle = randomIn(kDegrees);
    return Timeline::create({
        colorKey(solidOpaqueRGBA, 0),
        colorKey(transparentRGBA, life),
        positionKey(start, 0),
        positionKey({start.x, endY}, life),
        scaleKey(0, 0),
        scaleKey(1, kGrowSeconds),
        rotationKey(startAngle, 0),
        rotationKey(endAngle, life),
    });
}

}  // namespace

void Confetti::update(float delta) {
    BaseElement::update(delta);
    // Null until the first toss.
    if (frameTimeline != nullptr) {
        updateTimeline(frameTimeline, delta);
    }
}

void Confetti::toss() {
    doRestoreCutTransparency();
    // A colour owns a run of kConfettiFramesPerColor frames, so colour 2 starts at twice that
    // count and its loop ends one frame before colour 3.
    const int firstFrame = randomBelow(kConfettiColorCount) * kConfettiFramesPerColor;
    const float startX = randomIn({kLeftmostStart, truncateToInt(SCREEN_WIDTH)});
    const float startY = randomIn(kStartY);
    const auto life = static_cast<float>(randomIn(kLifeMilliseconds) * kThousandth);

    frameTimeline = getTimeline(
        addAnimationDelayLoopFirstLast(kFlutterFrameSeconds, TIMELINE_REPLAY, firstFrame,
                                       firstFrame + kConfettiFramesPerColor - 1));
    frameTimeline->playTimeline();
    // A random starting frame keeps pieces tossed together from fluttering in step.
    frameTimeline->jumpToTrackKeyFrame(TRACK_ACTION, randomBelow(kFlutterStartFrames));

    playTimeline(addTimeline(createFall({startX, startY}, life)));
}
