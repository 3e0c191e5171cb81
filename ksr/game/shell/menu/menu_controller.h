// The controller of every menu screen. The root makes a new one for each visit of the menus, so
// the views always show the saved progress.
#pragma once

#include <array>

#include "ksr/engine/app/view_controller.h"
#include "ksr/engine/host/movie_mgr.h"
#include "ksr/engine/scene/timeline/timeline.h"
#include "ksr/engine/scene/widgets/button.h"
#include "ksr/engine/scene/widgets/scrollable_container.h"
#include "ksr/game/shell/menu/menu_ids.h"

class AnimationsPool;
class DelayedDispatcher;
class HBox;
class Image;
class MapPickerController;
class MenuView;
class Popup;
class ToggleButton;
class TouchBaseElement;

/// The stars, over all levels, that open each box.
inline constexpr std::array PACK_UNLOCK_STARS{0, 30, 80, 170, 240, 300, 350, 400, 450};

/// Set from the player's "yes" to a restore until the shell's answer. The back key waits for it.
extern bool FLAG_RESTORING;

class MenuController : public ViewController,
                       public ButtonDelegate,
                       public MovieMgrDelegate,
                       public ScrollableContainerProtocol,
                       public TimelineDelegate {
public:
    /// The strip's element, and scroll point, after the last box.
    static constexpr int kStripEnd = PACK_UNLOCK_STARS.size();

    // Each factory gives an autoreleased element. The level screen uses them too.
    static Button* createButtonWithTextIDDelegate(NSString* label, int id,
                                                  ButtonDelegate* delegate);
    static Button* createShortButtonWithTextIDDelegate(NSString* label, int id,
                                                       ButtonDelegate* delegate);
    static ToggleButton* createToggleButtonWithText1Text2IDDelegate(NSString* firstLabel,
                                                                    NSString* secondLabel, int id,
                                                                    ButtonDelegate* delegate);
    /// As large as the uncut picture, but only the up quad takes touches.
    static Button* createButtonWithImageQuad1Quad2IDDelegate(int resID, int upQuad, int downQuad,
                                                             int id, ButtonDelegate* delegate);
    /// As large as the down quad.
    static Button* createButton2WithImageQuad1Quad2IDDelegate(int resID, int upQuad, int downQuad,
                                                              int id, ButtonDelegate* delegate);
    static Button* createButtonWithImageIDDelegate(int resID, int id, ButtonDelegate* delegate);
    static Button* createBackButtonWithDelegateID(ButtonDelegate* delegate, int id);

    MenuController* initWithParent(ViewController* parentController) override;
    void dealloc() override;
    void activate() override;
    void update(float delta) override;
    void deleteView(int id) override;
    /// The map picker has ended. So do the menus, if it has read a playable level.
    void onChildDeactivated(int id) override;
    bool touchesBeganwithEvent(NSSet* touches, UIEvent* event) override;
    bool backButtonPressed() override;

    /// Glides on from the box just finished, or plays the outro after the last one.
    virtual void showNextPack();

    virtual void createMainMenu();
    virtual void createOptions();
    virtual void createReset();
    virtual void createAbout();
    virtual void createMovieView();
    virtual void createPackSelect();
    virtual void createLevelSelect();
    /// `text` is a format that receives the version.
    virtual MenuView* createScrollableViewWithText(NSString* text, ScrollableContainer** container,
                                                   int backButtonID);
    virtual Image* createBackgroundWithLogo(bool withLogo);
    virtual TouchBaseElement* createButtonForLevelPack(int level, int pack);
    virtual TouchBaseElement* createPackElementforContainer(int pack,
                                                            ScrollableContainer* container);
    virtual HBox* createTextWithStar(NSString* text);
    virtual void showCantUnlockPopup();
    virtual void showGameFinishedPopup();
    /// Loads the cover of `selectedPack` and builds its grid anew.
    virtual void preLevelSelect();

    void scrollableContainerreachedScrollPoint(ScrollableContainer* container, int point) override;
    void scrollableContainerchangedTargetScrollPoint(ScrollableContainer* container,
                                                     int point) override;
    void moviePlaybackFinished(NSString* url) override;
    void timelinereachedKeyFramewithIndex(Timeline* timeline, KeyFrame* keyFrame,
                                          int index) override;
    void onButtonPressed(int id) override;

    virtual void showExitPopup();
    virtual void playHandAnimation();
    // The shell's answers to a restore. The next update reports them.
    virtual void restoreSuccess();
    virtual void setProblem(int code);
    virtual void showStatusPopup(NSString* text);
    virtual void showYesNoPopup(NSString* text, int yesID, int noID);

    // These point into the views, which own them.
    ScrollableContainer* aboutContainer = nullptr;
    ScrollableContainer* packContainer = nullptr;
    std::array<TouchBaseElement*, kStripEnd + 1> packElements{};
    AnimationsPool* packEffects = nullptr;  ///< Over the strip: the sparkles of boxes that open.
    Image* hand = nullptr;
    Image* candyFx = nullptr;
    Popup* activePopup = nullptr;  ///< The open question or status message.

    bool scrollToNextPackPending = false;
    bool aboutAutoScroll = false;
    bool playLevelAfterMovie = false;
    bool restoreSucceeded = false;
    int problem = RESTORE_NO_OUTCOME;
    int selectedPack = 0;
    int selectedLevel = 0;
    int viewToShow = MENU_VIEW_MAIN;  ///< The root sets it before `activate`.
    DelayedDispatcher* mainMenuDispatcher = nullptr;

private:
    static constexpr int kMapPickerChild = 0;

    MapPickerController* mapPicker();

    void addCandyPicker(BaseElement* logo);
    void addDemonstration(BaseElement* background);
    void showLogoCandy(int quad);
    void rebuildPackSelect();

    void runButton(int id);
    void pressPlay();
    void openAbout();
    void resetProgress();
    void openBox(int pack);
    void leaveLevelSelect();
    void startLevel(int level);
    void startRestore();
    void selectNextCandy();
    void showViewWithBanner(int id);
    void playMovie(NSString* file);

    Popup* present(Popup* popup);
    void closeActivePopup();
    void closeNamedPopup();
    void scrollAboutText();
    void reportRestoreOutcome();
};
