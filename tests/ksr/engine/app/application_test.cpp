/*
 * Checks how an application builds its shared services, reacts to the platform's lifecycle calls
 * and fills its settings. A subclass of Application is handed to the shell as a hook; it changes
 * the settings while they are created and records what exists just before the root controller
 * does. The tests then start a shell, look at the shared services and, where it matters, destroy
 * the shell again. The settings tests cover the locale chosen from the shell's language and a
 * table supplied by a subclass.
 */
#include <gtest/gtest.h>

#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "tests/ksr/engine/app/logging_screens.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace support {
namespace {

/// A letter for each service that exists, in the order of their creation.
std::string existingServices() {
    const std::pair<const void*, char> services[] = {
        {Application::sharedAppSettings(), 's'},      {Application::sharedCanvas(), 'c'},
        {Application::sharedUIViewController(), 'u'}, {Application::sharedResourceMgr(), 'r'},
        {Application::sharedRootController(), 'o'},   {Application::sharedAccelerometer(), 'a'},
        {Application::sharedSoundMgr(), 'n'},         {Application::sharedMovieMgr(), 'm'},
        {Application::sharedPreferences(), 'p'},
    };
    std::string letters;
    // A missing service leaves a '-' in its place, so the position of a letter always stands for
    // the same service.
    for (const auto& [service, letter] : services) {
        letters += service != nullptr ? letter : '-';
    }
    return letters;
}

/// Starts in the orientation that the test chose, and notes what the root's factory can see.
struct WatchedApp : Application {
    // The shell creates the application through a hook, so the tests have no object to prepare.
    // Statics carry the values in and out, and they keep their last value from one test to the
    // next.
    static inline int orientation = ORIENTATION_PORTRAIT;
    static inline std::string servicesBeforeRoot;
    static inline float widthBeforeRoot = 0;

    ApplicationSettings* createAppSettings() override {
        ApplicationSettings* settings = Application::createAppSettings();
        settings->setInt(APP_SETTING_ORIENTATION, orientation);
        return settings;
    }

    RootController* createRootController() override {
        // Both notes are taken before the base method runs, while the root controller does not
        // exist yet.
        servicesBeforeRoot = existingServices();
        widthBeforeRoot = SCREEN_WIDTH;
        return Application::createRootController();
    }
};

TEST(Application, CreatesItsServicesInOrderAndClearsThemAllAtTheEnd) {
    PuzzleShell shell(hooksFor<WatchedApp>());
    shell.start();

    // The root's factory can already use the first four services, while the root and the four
    // after it are still null.
    EXPECT_EQ(WatchedApp::servicesBeforeRoot, "scur-----");
    EXPECT_EQ(existingServices(), "scuroanmp");
    EXPECT_EQ(Application::sharedCanvas()->touchDelegate, &root());
    // With no child active, the root counts as the current controller itself.
    EXPECT_EQ(root().getCurrentController(), &root());

    shell.destroy();
    EXPECT_EQ(existingServices(), "---------");
}

TEST(Application, OrientationSizesTheScreenBeforeTheRootExists) {
    const struct {
        // Values 2 and 3 give a landscape screen. The others tried here give portrait, including
        // 7.
        int orientation, width, height;
    } cases[] = {{2, 480, 320}, {3, 480, 320}, {7, 320, 480}, {1, 320, 480}, {0, 320, 480}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.orientation);
        WatchedApp::orientation = row.orientation;
        PuzzleShell shell(hooksFor<WatchedApp>());
        shell.start();

        const View* view = addView<View>(root(), 0);
        EXPECT_EQ(WatchedApp::widthBeforeRoot, row.width);
        EXPECT_EQ(view->width, row.width);
        EXPECT_EQ(view->height, row.height);
        // The portrait width stays at 320 even when the screen is 480 wide.
        EXPECT_EQ(PORTRAIT_SCREEN_WIDTH, 320);
    }
}

TEST(Application, SuspendsAndResumesTheSoundOnlyOnce) {
    static Application* application = nullptr;
    GameHooks hooks;
    hooks.createApplication = [] { return application = new Application; };
    PuzzleShell shell(hooks);
    shell.start();

    // Nothing has been suspended yet, so this call must not resume anything. Of the two calls for
    // leaving and the two for returning, only one each may reach the sound, which leaves one
    // suspend and one resume in the log.
    application->applicationDidBecomeActive(nullptr);
    application->applicationWillResignActive(nullptr);
    application->applicationDidEnterBackground(nullptr);
    EXPECT_TRUE(root().isSuspended());
    application->applicationWillEnterForeground(nullptr);
    application->applicationDidBecomeActive(nullptr);

    EXPECT_FALSE(root().isSuspended());
    EXPECT_EQ(shell.takeCalls(), (Events{"suspend()", "resume()"}));
}

TEST(ApplicationSettings, LocaleFollowsTheShellsLanguage) {
    // Language 9 shows the fallback to English. The language is set before start.
    const std::pair<int, const char*> cases[] = {
        {0, "en"}, {1, "ru"}, {2, "de"}, {3, "fr"}, {9, "en"}};
    for (const auto& [language, locale] : cases) {
        PuzzleShell shell;
        shell.language = language;
        shell.start();
        EXPECT_EQ(Application::sharedAppSettings()->getString(APP_SETTING_LOCALE)->utf8(), locale);
    }
}

struct OtherSettings : ApplicationSettings {
    const SettingDefault* getSettingsDefaults() override {
        // The rows are out of order on purpose of the checks below: a setting is found by the id
        // in its first column, not by its position. The array is static because the caller
        // receives a pointer to it.
        static const SettingDefault rows[] = {
            {3, SETTING_FLOAT, 1.5},
            {2, SETTING_STRING, 0, U"text"},
            {1, 77, 5},
            {0, SETTING_INT, -256},
            {1, SETTING_INT, 99},
        };
        return rows;
    }
    // One less than the number of rows, so the last row, a second one for id 1, must be ignored.
    int getSettingsCount() override { return 4; }
};

TEST(ApplicationSettings, TakesASubclassesTableAndOwnsItsStrings) {
    PuzzleShell shell;
    shell.start();
    ApplicationSettings* settings = autoreleased((new OtherSettings)->init());

    EXPECT_EQ(settings->getInt(0), -256);
    // -256 is 0xFFFFFF00, whose low byte is 0, so the value reads as false although the integer is
    // not zero.
    EXPECT_FALSE(settings->getBool(0)) << "only the low byte counts";
    EXPECT_EQ(settings->getInt(1), 0) << "one row has no known type, the other is past the count";
    EXPECT_EQ(settings->getString(2)->utf8(), "text");
    EXPECT_EQ(settings->getFloat(3), 1.5f);

    NSString* text = NSS(U"other");
    settings->setString(2, text);
    settings->setString(2, text);
    // One reference belongs to the test's string and one to the settings. Storing the same string
    // twice must not add a third, and storing a bool under its id gives the settings' reference
    // back.
    EXPECT_EQ(text->refCount, 2);
    settings->setBool(2, true);
    EXPECT_EQ(text->refCount, 1);
}

}  // namespace
}  // namespace support
