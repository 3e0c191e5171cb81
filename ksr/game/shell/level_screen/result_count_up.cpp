// The result panel's count-up: first the stars' points run into the score, then the time bonus.
#include <algorithm>
#include <cmath>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/quads/level_screen_quads.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/level_screen/box_open_close.h"

namespace {

constexpr float kOpeningWaitSeconds = 1.0f;  ///< It ends in a fade like the others.
constexpr float kCountSeconds = 1.0f;        ///< So the time left is also the share left to count.
constexpr float kFadeSeconds = 0.2f;
// The inverse of kFadeSeconds, 1 / 0.2. Change both together, or a fade no longer runs exactly
// between 0 and 1.
constexpr float kFadesPerSecond = 5;
constexpr int kSecondsPerMinute = 60;

NSString* numberText(int number) {
    return NSString::stringWithFormat(U"%d", number);
}

NSString* timeText(float seconds) {
    // Rounded before the split, so 59.6 seconds give 60 and read 1:00.
    const int whole = truncateToInt(std::round(seconds));
    return NSString::stringWithFormat(U"%d:%02d", whole / kSecondsPerMinute,
                                      whole % kSecondsPerMinute);
}

float secondsOf(CountState state) {
    switch (state) {
        case COUNT_STARS_APPEAR:
            return kOpeningWaitSeconds;
        case COUNT_STARS:
        case COUNT_TIME:
            return kCountSeconds;
        case COUNT_DONE:
            return 0;
        default:
            return kFadeSeconds;
    }
}

}  // namespace

// phaseTime runs down to 0 by one unit a second. The values are shown before the state changes, so
// each count is drawn once at exactly 0 and ends on its full sum. COUNT_START shows nothing and is
// left at once.
void BoxOpenClose::update(float delta) {
    BaseElement::update(delta);
    if (mode != BOX_MODE_WON || countState == COUNT_DONE) {
        return;
    }
    const bool timeIsUp = moveVariableToTarget(&phaseTime, 0, 1, delta);
    showCount();
    if (timeIsUp || countState == COUNT_START) {
        enterNextCountState();
    }
}

void BoxOpenClose::setDataAlpha(float alpha) {
    m_dataTitle->color.a = m_dataValue->color.a = alpha;
}

void BoxOpenClose::showScore(float score) {
    shownScore = truncateToInt(score);
    m_scoreValue->setString(numberText(shownScore));
}

void BoxOpenClose::showCount() {
    // phaseTime is the time left. Over a fade's 0.2 seconds fadingOut goes from 1 to 0 and
    // fadingIn from 0 to 1. The opening state lasts a whole second, where 1 - 5 would give -4; the
    // clamp keeps the text invisible for 0.8 seconds, and the last 0.2 fade it in.
    const float fadingOut = kFadesPerSecond * phaseTime;
    const float fadingIn = std::max(0.0f, 1 - fadingOut);
    const auto starPoints = static_cast<float>(starBonus);
    switch (countState) {
        case COUNT_STARS_APPEAR:
            m_dataTitle->setEnabled(true);
            m_dataValue->setEnabled(true);
            m_scoreValue->color.a = fadingIn;
            return setDataAlpha(fadingIn);
        case COUNT_STARS:
            // What leaves the bonus enters the score: with 1000 points and a quarter of the time
            // left, the bonus shows 250 and the score 750.
            shownBonus = truncateToInt(starPoints * phaseTime);
            m_dataValue->setString(numberText(shownBonus));
            m_scoreValue->setEnabled(true);
            return showScore((1 - phaseTime) * starPoints);
        case COUNT_TIME:
            shownTime = phaseTime * levelTime;
            m_dataValue->setString(timeText(shownTime));
            // The star points are already in. With 1000 of them and a time bonus of 400, half-way
            // shows 1200 and the end 1400.
            return showScore((1 - phaseTime) * static_cast<float>(timeBonus) + starPoints);
        case COUNT_STARS_VANISH:
        case COUNT_TIME_VANISHES:
            return setDataAlpha(fadingOut);
        case COUNT_TIME_APPEARS:
        case COUNT_TOTAL_APPEARS:
            return setDataAlpha(fadingIn);
        default:
            return;
    }
}

void BoxOpenClose::enterNextCountState() {
    // Adding one relies on the enumerators standing in playing order without gaps.
    countState =
        countState == COUNT_START ? COUNT_STARS_APPEAR : static_cast<CountState>(countState + 1);
    phaseTime = secondsOf(countState);
    switch (countState) {
        case COUNT_STARS_APPEAR:
            // COUNT_TIME_APPEARS prints shownTime before COUNT_TIME has written it, so the full
            // time is put in here.
            shownTime = levelTime;
            shownBonus = starBonus;
            showScore(0);
            m_dataTitle->setString(menuString(STRING_STAR_BONUS));
            m_dataValue->setString(numberText(shownBonus));
            break;
        case COUNT_TIME_APPEARS:
            m_dataTitle->setString(menuString(STRING_TIME));
            m_dataValue->setString(timeText(shownTime));
            break;
        case COUNT_TOTAL_APPEARS:
            setElementPositionWithQuadOffset(m_dataTitle, IMAGE_MENU_RESULT,
                                             RESULT_MARKER_FINAL_TITLE);
            m_dataTitle->setString(menuString(STRING_FINAL_SCORE));
            // The score line already holds the total, so the title fades in with no value beside
            // it.
            m_dataValue->setString(NSS(U""));
            break;
        case COUNT_DONE:
            // The stamp waits for the finished total; from here on update returns before it
            // counts.
            if (newBest) {
                newBestImage->setEnabled(true);
                newBestImage->playTimeline(kStampTimeline);
            }
            break;
        default:
            break;
    }
}
