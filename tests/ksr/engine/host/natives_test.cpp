/*
 * Calls the native functions as the Java side would and checks what the engine makes of them. The
 * fixture pairs a simulated shell, which records the calls going out to Java, with a log in which
 * screens, views, timers and hooks note what reaches them. A test starts the shell, sends touches,
 * frames or lifecycle calls, and then takes both records; taking empties them, so each check sees
 * what happened since the last one.
 */
#include "ksr/engine/host/natives.h"

#include <gtest/gtest.h>

#include "ksr/engine/foundation/containers/ns_set.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/engine/scene/widgets/grabber.h"
#include "tests/ksr/engine/app/logging_screens.h"
#include "tests/support/ksr/puzzle_shell.h"
#include "tests/support/null_gl.h"

namespace support {
namespace {

/// Writes down every touch of every batch, with the size of the event's `allTouches`.
class TouchScreen : public ViewController {
public:
    explicit TouchScreen(EventLog& log) : m_log(log) {}

    bool touchesBeganwithEvent(NSSet* set, UIEvent* event) override {
        return note("began", set, event);
    }
    bool touchesEndedwithEvent(NSSet* set, UIEvent* event) override {
        return note("ended", set, event);
    }
    bool touchesMovedwithEvent(NSSet* set, UIEvent* event) override {
        return note("moved", set, event);
    }
    void update(float delta) override { m_log.add("update", delta); }

private:
    // The set holds the touches of one phase, while the event counts all fingers involved, so
    // "ended 1 1 of 2" means that one finger was lifted and another is still part of the event.
    bool note(const char* phase, NSSet* set, UIEvent* event) {
        for (const UITouch* touch : set->each<UITouch>()) {
            m_log.add(phase, touch->x, touch->y, "of", event->allTouches()->count());
        }
        return true;
    }

    EventLog& m_log;
};

class Natives : public testing::Test {
protected:
    // The screen has to be active as well as added, or it would get neither updates nor touches.
    void startWithScreen() {
        shell.start();
        addChild<TouchScreen>(root(), 0, log);
        root().activateChild(0);
    }

    // Stores a touch without delivering it. Nothing reaches the screen until process(), so several
    // touches can be gathered into one batch.
    void file(int slot, int kind, float x, float y) {
        shell.call(KSR_RENDERER(nativeTouchAdd), slot, kind, x, y);
    }

    Events process() {
        shell.call(KSR_RENDERER(nativeTouchProcess));
        return log.take();
    }

    JavaValue localized(const std::string& key) {
        return shell.jvm.callNative([&](JNIEnv* env) {
            // The Java string is turned into a value inside callNative(), because a local
            // reference is valid only while the native call lasts.
            return shell.jvm.valueOf(
                KSR_RESOURCE_LOADER(getLocalized)(env, nullptr, shell.jvm.newString(key)));
        });
    }

    // Destroying comes last, so the other calls meet the same state, be it before the first start
    // or after the end. Back and menu must answer false, since no game is there to take them.
    void callEverythingButInit() {
        shell.frame();
        shell.tap({1, 1});
        EXPECT_FALSE(shell.back());
        EXPECT_FALSE(shell.menu());
        shell.call(KSR_RENDERER(nativeDrawFps), 60);
        EXPECT_GE(shell.call(KSR_RENDERER(nativeCpuIndex)), 0);
        shell.call(KSR_RENDERER(videoBannerFinished));
        shell.call(KSR_RENDERER(nativePlaybackFinished), 1);
        shell.call(KSR_SAVE_MANAGER(restoreSuccess));
        shell.call(KSR_SAVE_MANAGER(restoreBroken));
        shell.call(KSR_RESOURCE_LOADER(imageLoaded), 1, nullptr, 1, 1);
        localized("IT_CAN_TAKE_SOME_TIME");
        shell.pause();
        shell.resume();
        shell.destroy();
    }

    // Declared before the shell and therefore destroyed after it: screens that the shell still
    // owns keep a reference to this log.
    EventLog log;
    PuzzleShell shell;
};

// The 320x480 screen is scaled by the smaller ratio and centred. For 480x800 that is min(1.5,
// 1.667) = 1.5, so the view is 480x720 with (800 - 720) / 2 = 40 pixels above it. The margin is
// the same gap in logical units, 40 / 1.5 = 26.667, and the background is stretched by 800 / 720 =
// 1.1111 to cover the surface.
TEST_F(Natives, ResizeFitsTheScreenIntoTheSurface) {
    const struct {
        int width, height;
        bool noHd;
        float viewWidth, viewHeight, viewX, viewY, marginX, marginY, scaleX, scaleY;
        bool hd, small;
    } cases[] = {
        {320, 480, false, 320, 480, 0, 0, 0, 0, 1, 1, false, false},
        {480, 800, false, 480, 720, 0, 40, 0, 26.667f, 1, 1.1111f, true, false},
        {480, 854, true, 480, 720, 0, 67, 0, 44.667f, 1, 1.1861f, false, false},
        {240, 320, false, 213.333f, 320, 13.333f, 0, 20, 0, 1.125f, 1, false, true},
        {1024, 600, false, 400, 600, 312, 0, 249.6f, 0, 2.56f, 1, true, false},
        {280, 500, false, 280, 420, 0, 40, 0, 45.714f, 1, 1.1905f, false, false},
        {0, 0, false, 280, 420, 0, 40, 0, 45.714f, 1, 1.1905f, false, false},
    };
    // The rows build on each other: a surface of 0x0 is ignored, so the last row expects the
    // values of the one before it and must stay behind it.
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
        shell.call(KSR_RENDERER(nativeResize), row.width, row.height, row.noHd);
        // The two transforms take the far corner of the logical screen, which must land on the far
        // edge of the view: for 1024x600, x = 320 becomes 312 + 400 = 712.
        const std::pair<float, float> values[] = {
            {VIEW_SCREEN_WIDTH, row.viewWidth},
            {VIEW_SCREEN_HEIGHT, row.viewHeight},
            {VIEW_OFFSET_X, row.viewX},
            {VIEW_OFFSET_Y, row.viewY},
            {SCREEN_OFFSET_X, row.marginX},
            {SCREEN_OFFSET_Y, row.marginY},
            {SCREEN_BG_SCALE_X, row.scaleX},
            {SCREEN_BG_SCALE_Y, row.scaleY},
            {transformToRealX(320), row.viewX + row.viewWidth},
            {transformToRealY(480), row.viewY + row.viewHeight},
        };
        for (const auto& [actual, expected] : values) {
            EXPECT_NEAR(actual, expected, 0.001f);
        }
        EXPECT_EQ(IS_WVGA, row.hd);
        EXPECT_EQ(IS_QVGA, row.small);
    }
}

TEST_F(Natives, TouchesArriveInLogicalUnitsAsEndedBeganMoved) {
    shell.surfaceWidth = 480;
    shell.surfaceHeight = 854;
    startWithScreen();

    // A slot keeps its latest position, so the second move replaces the first, and the unknown
    // kind 17 counts as a move. Down and up in slot 0 are both delivered, at the final place:
    // (240, 67) becomes 240 / 1.5 = 160 and (67 - 67) / 1.5 = 0. Slots -1 and 10 lie outside 0 to
    // 9 and are dropped.
    file(3, TOUCH_MOVE, 9, 99);
    file(3, 17, 0, 0);
    file(0, TOUCH_DOWN, 30, 97);
    file(0, TOUCH_UP, 240, 67);
    file(-1, TOUCH_DOWN, 1, 1);
    file(10, TOUCH_DOWN, 1, 1);

    EXPECT_EQ(process(), (Events{"ended 160 0 of 2", "began 160 0 of 2", "moved 0 -44.6667 of 2"}));
    EXPECT_EQ(process(), Events{});
}

TEST_F(Natives, AnEventAlsoHoldsTheFingersThatAreStillDown) {
    startWithScreen();
    shell.down({1, 1}, 0);
    shell.down({2, 2}, 9);
    // The lifted finger still counts in its own event, hence "of 2" here and "of 1" for the last
    // one.
    shell.up({1, 1}, 0);
    shell.up({2, 2}, 9);

    EXPECT_EQ(log.take(),
              (Events{"began 1 1 of 1", "began 2 2 of 2", "ended 1 1 of 2", "ended 2 2 of 1"}));
}

TEST_F(Natives, APauseStopsTimersUpdatesAndDrawingAndGivesUpTheTextures) {
    startWithScreen();
    addView(*root().activeChild(), 0, log, "view");
    root().activeChild()->showView(0);
    log.take();
    // The timer takes a plain function, which cannot capture the log, so the lambda reaches it
    // through a static pointer.
    static EventLog* timerLog = nullptr;
    timerLog = &log;
    NSTimer::registerDelayedObjectCall([](NSObject*) { timerLog->add("timer"); }, nullptr, 0);
    Texture2D* texture = root().grabber->grab();
    const KeepAlive held(texture);
    texture->name();

    // Both calls are doubled on purpose: a repeated pause or resume must not reach Java again, and
    // one resume must be enough to undo two pauses. The timer is already due, so it would fire
    // during run() if time went on.
    shell.pause();
    shell.pause();
    shell.run(100);
    EXPECT_TRUE(texture->isSuspended());
    EXPECT_EQ(log.take(), Events{});

    shell.resume();
    shell.resume();
    EXPECT_FALSE(texture->isSuspended());
    shell.frame();
    EXPECT_EQ(log.take(), (Events{"timer", "update 0.016", "view draw"}));
    EXPECT_EQ(shell.takeCalls(), (Events{"suspend()", "resume()"}));
}

// Java may call init again while the engine lives. The second language must not be taken over, and
// the root must remain the same object, as others hold pointers to it.
TEST_F(Natives, ASecondInitChangesNothing) {
    shell.language = LANG_DE;
    shell.start();
    const RootController* first = &root();
    shell.language = LANG_FR;
    shell.start();

    EXPECT_EQ(LANGUAGE, LANG_DE);
    EXPECT_EQ(&root(), first);
}

TEST_F(Natives, AreIgnoredBeforeInitAndAfterDestroy) {
    callEverythingButInit();
    EXPECT_EQ(shell.takeCalls(), Events{});

    startWithScreen();
    shell.destroy();
    EXPECT_EQ(shell.takeCalls(), (Events{"stopAllSounds()", "savePreferences()"}));

    // The screen from before is gone too: neither the frame nor the tap may show up in its log.
    callEverythingButInit();
    EXPECT_EQ(shell.takeCalls(), Events{});
    EXPECT_EQ(log.take(), Events{});
}

// Each launch ends with as much unfinished as possible, and the next one would reveal leftovers. A
// surviving timer would fail in the next frame, a kept pause would swallow "update", and the touch
// left in slot 5 would add a second finger to "began 4 4 of 1".
TEST_F(Natives, DestroyInTheMiddleOfEverythingLeavesNothingForTheNextLaunch) {
    const int texturesBefore = nullGlCounts().liveTextures;
    for (int launch = 0; launch < 3; ++launch) {
        startWithScreen();
        shell.frame();
        shell.down({4, 4});
        EXPECT_EQ(log.take(), (Events{"update 0.016", "began 4 4 of 1"}));

        // The extra reference keeps the manager readable after the shutdown. A count of 1 then
        // proves that the application has let go of it; it is given back before the textures are
        // counted.
        ResourceMgr* resources = retained(Application::sharedResourceMgr());
        resources->startTimer();
        addView<View>(*root().activeChild(), 0);
        root().setViewTransition(TRANSITION_FADE_BLACK);
        root().activeChild()->showView(0);
        // Showing the view again while the fade has not had a frame to run leaves a transition
        // pending when the engine is destroyed.
        root().activeChild()->showView(0);
        NSTimer::registerDelayedObjectCall([](NSObject*) { FAIL(); }, root().activeChild(), 0);
        file(5, TOUCH_DOWN, 8, 8);
        shell.pause();
        shell.destroy();

        EXPECT_EQ(resources->refCount, 1);
        resources->release();
        EXPECT_EQ(Texture2D::root, nullptr);
        EXPECT_EQ(nullGlCounts().liveTextures, texturesBefore);
        EXPECT_EQ(shell.jvm.globalReferenceCount(), 0u);
    }
}

TEST_F(Natives, TheShellsAnswersFindTheirScreens) {
    static EventLog* heard = nullptr;
    heard = &log;
    GameHooks hooks = hooksFor<Application>();
    hooks.startupVideoBannerFinished = [](ViewController* screen) {
        heard->add("startup", screen == root().getChild(CHILD_STARTUP));
    };
    hooks.gameVideoBannerFinished = [](ViewController* screen) {
        heard->add("game", screen == root().getChild(CHILD_GAME));
    };
    hooks.restoreSuccess = [](ViewController* screen) {
        heard->add("restored", screen == root().getChild(CHILD_MENU));
    };
    hooks.restoreBroken = [](ViewController*) { heard->add("broken"); };
    installGameHooks(hooks);
    shell.start();

    shell.call(KSR_SAVE_MANAGER(restoreSuccess));
    EXPECT_EQ(log.take(), Events{}) << "there is no menu yet";

    // One screen is active at a time, so a finished banner is matched with the active one. The
    // menu and the loading screen have no hook for it and add nothing to the log.
    for (const int id : {CHILD_STARTUP, CHILD_MENU, CHILD_LOADING, CHILD_GAME}) {
        ViewController* screen = addChild(root(), id);
        root().activateChild(id);
        shell.call(KSR_RENDERER(videoBannerFinished));
        screen->deactivateImmediately();
    }
    // The menu is found although it is no longer active; the first attempt failed for want of a
    // menu, not of an active one.
    shell.call(KSR_SAVE_MANAGER(restoreSuccess));
    shell.call(KSR_SAVE_MANAGER(restoreBroken));
    EXPECT_EQ(log.take(), (Events{"startup 1", "game 1", "restored 1", "broken"}));
}

TEST_F(Natives, ImageLoadedNeedsALivingTextureAndABufferThatIsLargeEnough) {
    shell.start();
    Texture2D* texture = root().grabber->grab();
    // Offers a buffer of 32 bytes, enough for 4x2 pixels of 4 bytes, under the given size and
    // returns the texture's width, which stays at 512 when the image is refused.
    const auto widthAfter = [&](int handle, int width, int height) {
        shell.jvm.callNative([&](JNIEnv* env) {
            jobject buffer = KSR_RENDERER(allocDirect)(env, nullptr, 4 * 2 * 4);
            std::fill_n(static_cast<uint8_t*>(env->GetDirectBufferAddress(buffer)), 4 * 2 * 4, 255);
            KSR_RESOURCE_LOADER(imageLoaded)(env, nullptr, handle, buffer, width, height);
            KSR_RENDERER(freeDirect)(env, nullptr, buffer);
        });
        return texture->textureWidth;
    };

    EXPECT_EQ(widthAfter(texture->handle + 1, 4, 2), 512);
    // Needs 4 * 3 * 4 = 48 bytes and has 32. The next size needs 2^34 bytes, which would wrap to 0
    // in 32 bits and seem to fit, so the check has to calculate in a wider type.
    EXPECT_EQ(widthAfter(texture->handle, 4, 3), 512);
    EXPECT_EQ(widthAfter(texture->handle, 65536, 65536), 512);
    EXPECT_EQ(widthAfter(texture->handle, 4, 2), 8) << "the smallest texture";
    EXPECT_EQ(shell.call(KSR_RENDERER(allocDirect), -1), nullptr);
}

TEST_F(Natives, GetLocalizedKnowsOneKeyOnceTheStringsAreLoaded) {
    constexpr int kStrings = 22;
    std::string xml = "<strings locales='en'>";
    for (int index = 0; index <= 72; ++index) {
        xml += "<s><en>text " + std::to_string(index) + "</en></s>";
    }
    shell.setFile("strings.xml", xml + "</strings>");
    shell.start();
    EXPECT_EQ(localized("IT_CAN_TAKE_SOME_TIME"), JavaValue());

    // An id is an index into the table, so the strings come after 22 empty entries.
    ResEntry table[kStrings + 1];
    table[kStrings] = {NSS(U"strings.xml"), RESOURCE_STRINGS};
    ResourceMgr* resources = Application::sharedResourceMgr();
    resources->setResList(table, kStrings + 1);
    resources->loadResource(kStrings);
    EXPECT_EQ(localized("IT_CAN_TAKE_SOME_TIME"), JavaValue(std::string("text 72")));

    // Once found, the text must outlast the resource it came from. The shorter key then shows that
    // the whole key is compared, not its beginning.
    resources->freeResource(kStrings);
    shell.frame();
    EXPECT_EQ(localized("IT_CAN_TAKE_SOME_TIME"), JavaValue(std::string("text 72")));
    EXPECT_EQ(localized("IT_CAN"), JavaValue());
}

}  // namespace
}  // namespace support
