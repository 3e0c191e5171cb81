// The element that plays one level. Its source files take one job each: scene_building,
// scene_stepping, scene_camera, scene_interactions, scene_touches, scene_outcome, scene_drawing and
// scene_loading.
//
// Positions are in map coordinates, which are screen coordinates plus the camera's position.
// Drawing is part of the simulation: it puts the candy's pictures, whose boxes the step tests, on
// their points, and it measures the ropes. A scene that is stepped must therefore be drawn too.
#pragma once

#include <array>
#include <optional>

#include "ksr/engine/foundation/data/xml_loader.h"
#include "ksr/engine/foundation/timing/delayed_dispatcher.h"
#include "ksr/engine/scene/timeline/timeline.h"
#include "ksr/engine/scene/widgets/button.h"
#include "ksr/game/play/candies.h"
#include "ksr/game/play/creature.h"
#include "ksr/game/play/finger_trail.h"
#include "ksr/game/play/objects/spikes.h"
#include "ksr/game/shell/catalogue/boxes.h"

class AnimationsPool;
class Bouncer;
class Bungee;
class Camera2D;
class Grab;
class Pump;
class Star;
class TileMap;
class ToggleButton;

/// A blade cuts every rope that sweeps through its drawn box. No level element makes one.
using Razor = BaseElement;

class GameSceneDelegate {
public:
    /// Two seconds after the candy was eaten. The scene's score is ready.
    virtual void gameWon() {}
    /// The scene restarts the level by itself afterwards.
    virtual void gameLost() {}

protected:
    ~GameSceneDelegate() = default;
};

enum RestartState : int {
    RESTART_NONE = -1,
    RESTART_FADING_OUT = 0,  ///< The old build is still there, and can be neither won nor lost.
    RESTART_FADING_IN = 1,
};

class GameScene : public BaseElement,
                  public XMLDomLoaderDelegate,
                  public TimelineDelegate,
                  public ButtonDelegate,
                  public SpikesDelegate {
public:
    static constexpr int kFingerCount = 5;
    static constexpr float kRestartFadeSeconds = 0.15f;  ///< Each of the fade's two halves.

    /// A value that a level file does not set is kept from the level before.
    struct Design {
        float mapWidth = 0;
        float mapHeight = 0;
        float ropePhysicsSpeed = 0;  ///< The time factor of ropes and candy.
        int special = 0;             ///< A `TutorialCue`.
        bool nightLevel = false;
    };

    /// Owned lists, null between `hide` and `show`. Their objects are not the scene's children.
    struct Objects {
        DynamicArray* grabs = nullptr;
        DynamicArray* razors = nullptr;
        DynamicArray* spikes = nullptr;
        DynamicArray* stars = nullptr;  ///< Those still to collect.
        DynamicArray* bubbles = nullptr;
        DynamicArray* pumps = nullptr;
        DynamicArray* socks = nullptr;
        DynamicArray* bouncers = nullptr;
        DynamicArray* tutorialImages = nullptr;
        DynamicArray* tutorials = nullptr;
        DynamicArray* earthAnims = nullptr;
    };

    /// The camera's way from the far end of a large map to the candy.
    struct OpeningPan {
        static constexpr float kNoDistance = -1;

        bool cameraMoving = false;  ///< Touches are ignored meanwhile.
        bool fastCamera = false;    ///< A touch has asked it to hurry.
        float initialCameraToStarDistance = kNoDistance;
    };

    struct Gravity {
        ToggleButton* gravityButton = nullptr;  ///< A child, when the level has a switch.
        bool gravityNormal = true;
        int gravityTouchIndex = kNoFinger;
    };

    struct Combo {
        int ropesCutAtOnce = 0;
        float ropeAtOnceTimer = 0;  ///< Seconds in which a further cut still adds to it.
    };

    static GameScene* create();
    /// The caller owns the button.
    static ToggleButton* createGravityButtonWithDelegate(ButtonDelegate* listener);

    GameScene* init() override;
    void dealloc() override;
    void draw() override;
    void update(float delta) override;
    /// Builds the root controller's map. One that cannot be played leaves the scene empty.
    void show() override;
    void hide() override;
    bool isBuilt() const { return objects.grabs != nullptr; }

    // A file that is missing or cannot be played restarts the previous level, with its number.
    virtual void reload();
    virtual void loadNextMap();
    void xmlLoaderFinishedWithfromwithSuccess(XMLNode* map, NSString* path, bool success) override;
    virtual bool shouldSkipTutorialElement(XMLNode* element);

    /// Builds the level again at once, from the map already loaded.
    virtual void restart();
    virtual void animateLevelRestart();
    /// Ends a restart fade at once, with the rebuild if that is still to come.
    void finishRestartFade();

    // Screen coordinates. A finger outside 0 to `kFingerCount - 1` is ignored.
    virtual bool touchDownXYIndex(float touchX, float touchY, int finger);
    virtual bool touchMoveXYIndex(float touchX, float touchY, int finger);
    virtual bool touchUpXYIndex(float touchX, float touchY, int finger);
    virtual bool handleBubbleTouchXY(ConstraintedPoint* point, float touchX, float touchY);
    /// Cuts with the blade or, without one, along a to b. Returns the number of ropes cut.
    virtual int cutWithRazorOrLine1Line2Immediate(Razor* razor, Vector a, Vector b, bool immediate);
    /// Flips the gravity.
    void onButtonPressed(int id) override;
    void rotateAllSpikesWithID(int id) override;

    virtual void popBubbleAtXY(float atX, float atY);
    /// `left` chooses between the halves, and means nothing for a whole candy.
    virtual void popCandyBubble(bool left);
    virtual void operatePump(Pump* pump);
    virtual void handlePumpFlowPtSkin(Pump* pump, ConstraintedPoint* point, GameObject* skin);
    virtual void handleBouncePtDelta(Bouncer* bouncer, ConstraintedPoint* point, float delta);
    virtual void teleport();
    /// Only above and below: a candy that leaves sideways may swing back.
    virtual bool pointOutOfScreen(ConstraintedPoint* point);

    virtual void gameWon();
    virtual void gameLost();
    virtual void calculateScore();
    virtual void releaseAllRopes(bool left);
    virtual void spiderBusted(Grab* grab);
    virtual void spiderWon(Grab* grab);

    virtual void startCamera();
    virtual void drawCuts();
    virtual void createEarthImageWithOffsetXY(float dx, float dy);
    virtual void showGreeting();
    virtual void doCandyBlink();
    void timelinereachedKeyFramewithIndex(Timeline* timeline, KeyFrame* frame, int index) override;

    GameSceneDelegate* delegate = nullptr;

    int starsCollected = 0;
    int starBonus = 0;
    int timeBonus = 0;
    int score = 0;
    float time = 0;  ///< Seconds played, without the opening pan.

    RestartState restartState = RESTART_NONE;
    float restartTimer = 0;       ///< Seconds left of the current half of the fade.
    bool animateRestart = false;  ///< The next `reload` goes through the fade.

    // These last as long as the scene.
    DelayedDispatcher* dispatcher = nullptr;
    XMLDomLoader* mapLoader = nullptr;
    Camera2D* camera = nullptr;
    TileMap* back = nullptr;
    AnimationsPool* aniPool = nullptr;        ///< A child: effects on the map.
    AnimationsPool* staticAniPool = nullptr;  ///< A child: effects on the screen.
    std::array<Animation*, kStarsPerLevel> hudStars{};
    std::array<Finger, kFingerCount> fingers{};
    Design design;
    OpeningPan pan;

    // These are made by `show` and given up by `hide`.
    Objects objects;
    Candies candies;
    Creature creature;
    Gravity gravity;
    Combo combo;

private:
    enum EarthTimeline : int { EARTH_TURN_BACK = 0, EARTH_TURN_OVER = 1 };

    static constexpr int kGravityButtonId = 0;
    static constexpr float kCameraFollowSpeed = 7;

    /// Plays the timeline on the element, which the pool shows until it has ended.
    static void playOnce(AnimationsPool* pool, BaseElement* element, Timeline* timeline);

    // scene_building.cpp
    void createBackground();
    void createHudStars();
    void resetPlayState();
    void readSetting(XMLNode* element);
    void readMapSize(XMLNode* element);
    void readObject(XMLNode* element);
    void addGravitySwitch(XMLNode* element);
    void addCreature(XMLNode* element);
    void addCaption();

    // scene_stepping.cpp
    void callLater(Selector selector, float seconds);
    void playEffect(int resID, int lastQuad, Vector position);
    void updateAnchors(float delta);
    bool spiderArrives(Grab* grab, float delta);
    void attachRopeInReach(Grab* grab);
    void joinHalves();
    void updateStars(float delta);
    void letStarVanish(Star* expired);
    void collectStar(Star* collected);
    bool candyReachesCreature(float delta);
    bool candyLeavesMap();
    void triggerTutorials();
    void updateRestartFade(float delta);

    // scene_camera.cpp
    Vector cameraTarget() const;
    void updateCamera(float delta);
    bool isPanning() const;

    // scene_interactions.cpp
    void updateBubbles(float delta);
    void updatePumps(float delta);
    void updateSocks(float delta);
    void startTeleport(Sock* entrance);
    void updateRazors(float delta);
    bool spikesBreakCandy(float delta);
    void breakCandy(const CandyPiece& piece);
    void updateBouncers(float delta);
    void floatCandies(float delta);

    // scene_touches.cpp
    Vector toMap(Vector onScreen) const;
    bool takesTouchesOf(int finger) const;
    bool isOnGravitySwitch(Vector point) const;
    bool pressControl(Vector onScreen, int finger);
    void takeHoldOfAnchors(Vector point, int finger);
    bool dragControl(Vector onScreen, int finger);
    void extendTrail(Finger& finger, Vector onScreen);
    void countCuts(int ropesCut);

    // scene_outcome.cpp
    void bustActiveSpider(Grab* grab);
    void abandonRopes();

    // scene_drawing.cpp
    void drawBackground();
    void drawBackgroundSeams();
    void drawLevelObjects();
    void drawAnchors();
    void drawSpiders();
    void drawTrails();

    // scene_loading.cpp
    void loadCurrentLevel();

    /// While the next level's file is being read: the level to go back to if it is no good.
    std::optional<int> m_previousLevel;
};

// What the scene hands to its dispatcher.
inline constexpr Selector selector_gameLost = MethodSelector<&GameScene::gameLost>::call;
inline constexpr Selector selector_gameWonDelegate =
    MethodSelector<&GameSceneDelegate::gameWon>::call;
inline constexpr Selector selector_animateLevelRestart =
    MethodSelector<&GameScene::animateLevelRestart>::call;
inline constexpr Selector selector_showGreeting = MethodSelector<&GameScene::showGreeting>::call;
inline constexpr Selector selector_doCandyBlink = MethodSelector<&GameScene::doCandyBlink>::call;
inline constexpr Selector selector_teleport = MethodSelector<&GameScene::teleport>::call;
