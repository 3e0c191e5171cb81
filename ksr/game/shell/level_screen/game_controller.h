// The level screen: the scene that plays the level, with its buttons, the pause overlay and the
// box overlay around it. It keeps the player's results and reports them to the shell's services.
#pragma once

#include <array>

#include "ksr/engine/app/view_controller.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/shell/level_screen/box_open_close.h"
#include "ksr/game/shell/level_screen/game_buttons.h"
#include "ksr/game/shell/level_screen/game_view.h"

class Text;

/// Where the root controller goes when the screen has ended.
enum GameExit : int {
    EXIT_MAIN_MENU = 0,
    EXIT_LEVEL_SELECT = 1,
    EXIT_PACK_COMPLETE = 2,
};

class GameController : public ViewController,
                       public GameSceneDelegate,
                       public ButtonDelegate,
                       public BoxOpenCloseDelegate {
public:
    /// Posts the box's achievement when all of its levels have three stars.
    static void checkForBoxPerfect(int pack);
    /// An analytics event about the current level.
    static void postFlurryLevelEvent(NSString* event);

    GameController* initWithParent(ViewController* parentController) override;
    void dealloc() override;
    void activate() override;
    void update(float delta) override;

    // What the view's elements do not take goes to the scene, one slot for each finger.
    bool touchesBeganwithEvent(NSSet* began, UIEvent* event) override;
    bool touchesMovedwithEvent(NSSet* moved, UIEvent* event) override;
    bool touchesEndedwithEvent(NSSet* ended, UIEvent* event) override;
    // Both keys pause and resume.
    bool backButtonPressed() override;
    bool menuButtonPressed() override;

    /// Saves and reports a win. It acts once for each, however often it is called.
    void boxClosed() override;
    void gameWon() override;
    void gameLost() override;
    void onButtonPressed(int id) override;

    virtual void createGameView();
    virtual void initGameView();
    virtual void levelFirstStart();
    virtual void levelStart();
    virtual void levelWon();
    virtual void levelLost();
    /// Closes the box, which then ends the screen.
    virtual void levelQuit();
    virtual void setPaused(bool pause);
    /// When it is, this also stops all sound and makes the screen's end that of the box.
    virtual bool lastLevelInPack();
    virtual void unlockNextLevel();
    virtual void onNextLevel();
    virtual void onVideoBannerFinished();
    virtual void releaseAllTouches(GameScene* gameScene);

    GameScene* scene();
    BoxOpenClose* boxOverlay();

    bool paused = false;            ///< Also after a win.
    int exitCode = EXIT_MAIN_MENU;  ///< A `GameExit`.
    Text* pauseText = nullptr;      ///< Held by the pause overlay.

private:
    static constexpr int kGameView = 0;
    static constexpr int kNoSlot = -1;

    BaseElement* element(GameViewChild id);
    BaseElement* createPauseOverlay();
    void setInPlay(bool inPlay);
    bool hasNextLevel();

    void pressPause();
    void restartLevel(bool withFade);
    void skipLevel();
    void prepareExit(GameExit exit);

    int slotOf(const UITouch* touch) const;
    Vector positionOf(UITouch* touch);

    std::array<UITouch*, GameScene::kFingerCount> touches{};  ///< Not retained; null when free.
    bool boxClosedDone = false;
    bool nextLevelPending = false;
};
