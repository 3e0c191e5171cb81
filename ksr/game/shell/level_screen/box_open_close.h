// The overlay of the level screen: the box's cover, which opens when a level starts and closes
// when it ends, and the result panel that counts up the score of a win.
#pragma once

#include <array>

#include "ksr/engine/scene/timeline/timeline.h"
#include "ksr/game/shell/catalogue/boxes.h"

class ButtonDelegate;
class Confetti;
class Image;
class Text;

class BoxOpenCloseDelegate {
public:
    /// The cover has closed on a won level.
    virtual void boxClosed() {}

protected:
    ~BoxOpenCloseDelegate() = default;
};

/// The level operation that came last.
enum BoxMode : int {
    BOX_MODE_NONE = -1,
    BOX_MODE_FIRST_START = 0,
    BOX_MODE_START = 1,
    BOX_MODE_WON = 2,
    BOX_MODE_LOST = 3,
    BOX_MODE_QUIT = 4,
};

enum CountState : int {
    COUNT_START = -1,
    COUNT_STARS_APPEAR = 1,
    COUNT_STARS = 2,
    COUNT_STARS_VANISH = 3,
    COUNT_TIME_APPEARS = 4,
    COUNT_TIME = 5,
    COUNT_TIME_VANISHES = 6,
    COUNT_TOTAL_APPEARS = 7,
    COUNT_DONE = 8,
};

class BoxOpenClose : public BaseElement, public TimelineDelegate {
public:
    virtual BoxOpenClose* initWithButtonDelegate(ButtonDelegate* buttonDelegate);
    void update(float delta) override;

    virtual void levelFirstStart();
    virtual void levelStart();
    /// The result's fields must be filled in, and `showStars` called, before this.
    virtual void levelWon();
    virtual void levelLost();
    /// Once the cover has closed, the root's current controller is ended.
    virtual void levelQuit();
    /// Fills that many stars, 0 to 3, and shows the text that goes with them.
    void showStars(int count);

    virtual void postBoxClosed();
    virtual void showOpenAnim();
    virtual void showCloseAnim();
    /// Pieces start all along the top of the screen, whatever the point.
    virtual Confetti* createConfettiParticleNear(Vector point);
    virtual void removeOpenCloseAnims();
    virtual void createOpenCloseAnims();
    virtual void showConfetti();
    virtual void showOpenCloseAnim(bool open);
    /// The cover has come to rest.
    void timelineFinished(Timeline* timeline) override;

    BoxOpenCloseDelegate* delegate = nullptr;
    BoxMode mode = BOX_MODE_NONE;

    // The result.
    int timeBonus = 0;
    int starBonus = 0;
    int finalScore = 0;   ///< The count-up ends on the sum of the bonuses instead.
    float levelTime = 0;  ///< Seconds.
    bool newBest = false;
    bool confettiOnClose = false;

    // Descendants, held by their parents.
    BaseElement* openCloseAnims = nullptr;  ///< Null while the box stands open.
    BaseElement* resultPanel = nullptr;
    BaseElement* confettiLayer = nullptr;
    Image* newBestImage = nullptr;

private:
    enum Child : int { kCoverChild, kPanelChild };
    enum PanelTimeline : int { kPanelFadeIn, kPanelFadeOut };
    static constexpr int kStampTimeline = 0;

    void startLevel(BoxMode startMode);
    void endLevel(BoxMode endMode);
    template <void (BoxOpenClose::*Action)()>
    void afterThisFrame();

    void createResultPanel(ButtonDelegate* buttonDelegate);
    void showResultPanel();

    void showCount();
    void enterNextCountState();
    void showScore(float score);
    void setDataAlpha(float alpha);

    std::array<Image*, kStarsPerLevel> m_stars{};
    Text* m_passText = nullptr;
    Text* m_dataTitle = nullptr;
    Text* m_dataValue = nullptr;
    Text* m_scoreValue = nullptr;
    bool m_coverAtRest = false;

    CountState countState = COUNT_START;
    float phaseTime = 0;  ///< Seconds left in that state.
    float shownTime = 0;
    int shownBonus = 0;
    int shownScore = 0;
};
