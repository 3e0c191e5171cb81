/*
 * Turns what the shell does to a game into analytics events that a test can read. A static
 * initializer installs the hooks, through which the shell creates the application; that builds one
 * screen with one view and tells the screen size, language and data file. Touches in the top row
 * then make bridge calls, other touches move the square, and keys and the shell's later answers
 * are told as they arrive.
 */
#include "tests/ksr/engine/host/desktop_shell/probe_game.h"

#include <cmath>

#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/app/view.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/host/file_loader.h"
#include "ksr/engine/host/game_hooks.h"
#include "ksr/engine/host/movie_mgr.h"
#include "ksr/engine/scene/widgets/shape_elements.h"
#include "tests/ksr/engine/host/every_request.h"

namespace {

template <class... Arguments>
void tell(StringRef format, Arguments... arguments) {
    FlurryAPI::logEvent(NSString::stringWithFormat(format, arguments...));
}

// Rounds instead of cutting off, since a touch scaled from pixels may arrive slightly below the
// whole number that was meant.
int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

// Each call changes all four values, so a report shows how many counts a stored state contains:
// after two, the numbers are 2 and the string is " Ж Ж". The key with a blank, "=" and "#" and the
// letter outside ASCII test how the file is escaped and encoded.
void count() {
    Preferences::_setIntforKey(Preferences::_getIntForKey(NSS(U"i")) + 1, NSS(U"i"), false);
    Preferences::_setFloatforKey(Preferences::_getFloatForKey(NSS(U"f")) + 1, NSS(U"f"), false);
    Preferences::_setBooleanforKey(true, NSS(U"b"), false);
    NSString* key = NSS(U"odd key=#");
    Preferences::_setStringforKey(
        NSString::stringWithFormat(U"%@ Ж", Preferences::_getStringForKey(key)), key, false);
}

void report() {
    tell(U"stored %d %d %d [%@], backup %d", Preferences::_getIntForKey(NSS(U"i")),
         nearest(Preferences::_getFloatForKey(NSS(U"f"))),
         int{Preferences::_getBooleanForKey(NSS(U"b"))},
         Preferences::_getStringForKey(NSS(U"odd key=#")), int{SaveMgr::isSaveAvailable()});
}

/// A red square follows the finger.
class ProbeView : public View, public MovieMgrDelegate {
public:
    View* init() override {
        View::init();
        m_square = autoreleased((new RectangleElement)->init());
        m_square->width = kProbeButtonSize;
        m_square->height = kProbeButtonSize;
        m_square->color = redRGBA;
        addChild(m_square);
        return this;
    }

    // A press tells no "down" and leaves the square where it is, but moves and releases are
    // followed even in the top row. For x = 121 the button is 121 / 40 = 3; numbers past the last
    // button do nothing.
    bool onTouchDownXY(float touchX, float touchY) override {
        if (touchY >= kProbeButtonSize) {
            return follow(U"down", touchX, touchY);
        }
        press(nearest(touchX) / kProbeButtonSize);
        return true;
    }

    bool onTouchMoveXY(float touchX, float touchY) override {
        return follow(U"move", touchX, touchY);
    }
    bool onTouchUpXY(float touchX, float touchY) override { return follow(U"up", touchX, touchY); }
    void moviePlaybackFinished(NSString* url) override { tell(U"finished %@", url); }

private:
    bool follow(const unichar* phase, float touchX, float touchY) {
        m_square->x = touchX;
        m_square->y = touchY;
        tell(U"%@ %d %d", phase, nearest(touchX), nearest(touchY));
        return true;
    }

    void press(int button) {
        switch (button) {
            case PROBE_EVERY_REQUEST:
                return support::sendEveryRequest();
            case PROBE_COUNT:
                return count();
            case PROBE_REPORT:
                return report();
            case PROBE_BACKUP:
                return SaveMgr::backup();
            case PROBE_RESTORE:
                SaveMgr::restore(NSArray::arrayWithObject(NSS(U"f")));
                // Told once the request has returned, so a "restored" or "broken" after it shows
                // that the answer came later.
                return tell(U"asked");
            case PROBE_VIDEO:
                // The delegate has to be in place before playback starts, or the end of the movie
                // could go untold.
                Application::sharedMovieMgr()->delegate = this;
                Application::sharedMovieMgr()->playURL(NSS(U"intro.mp4"));
                return tell(U"asked");
            case PROBE_SOUND:
                SoundMgr::loadSound(NSS(U"hum.wav"), 1);
                return Application::sharedSoundMgr()->playSoundLooped(1, true);
            default:
                return;
        }
    }

    RectangleElement* m_square = nullptr;
};

/// Takes the first back key only.
class ProbeScreen : public ViewController {
public:
    bool backButtonPressed() override {
        tell(U"back");
        // The count rises before the comparison: the first key gives 1 and is taken, the second
        // gives 2 and is left to the shell.
        return ++m_backKeys == 1;
    }

    bool menuButtonPressed() override {
        tell(U"menu");
        return true;
    }

private:
    int m_backKeys = 0;
};

class ProbeApp : public Application {
public:
    void applicationDidFinishLaunching(UIApplication* application) override {
        Application::applicationDidFinishLaunching(application);
        RootController* root = sharedRootController();
        ViewController* screen = autoreleased(new ProbeScreen)->initWithParent(root);
        screen->addViewwithID(autoreleased(new ProbeView)->init(), 0);
        // The place matters: the hook for a successful restore is called with the child at
        // CHILD_MENU, and without such a child "restored" would not be told.
        root->addChildwithID(screen, CHILD_MENU);
        root->activateChild(CHILD_MENU);
        screen->showView(0);

        const auto file = loadDataFile(NSS(U"probe.txt"));
        tell(U"started %dx%d, hd %d, language %d, file %d", nearest(REAL_SCREEN_WIDTH),
             nearest(REAL_SCREEN_HEIGHT), int{IS_WVGA}, LANGUAGE,
             file ? static_cast<int>(file->size()) : 0);
    }
};

// Exists for its side effect. The hooks must be known before the shell asks for an application,
// and nothing here is called by name to install them.
[[maybe_unused]] const bool hooksInstalled = [] {
    GameHooks hooks;
    hooks.createApplication = []() -> Application* { return new ProbeApp; };
    hooks.restoreSuccess = [](ViewController*) { tell(U"restored"); };
    hooks.restoreBroken = [](ViewController*) { tell(U"broken"); };
    installGameHooks(hooks);
    return true;
}();

}  // namespace
