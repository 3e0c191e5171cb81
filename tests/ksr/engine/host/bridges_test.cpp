/*
 * Checks the bridges that carry requests from the engine to Java, using a shell that plays the
 * Java side, logs the calls and answers from its own store and files. A bridge is expected to pass
 * its arguments on, to give a plain default when Java cannot answer, and to tidy up: after each
 * test TearDown() looks for leftover local references and a pending exception. The last tests
 * cover what is remembered from an earlier launch or movie.
 */
#include <gtest/gtest.h>

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/file_loader.h"
#include "ksr/engine/host/flurry_api.h"
#include "ksr/engine/host/movie_mgr.h"
#include "ksr/engine/host/natives.h"
#include "ksr/engine/host/preferences.h"
#include "ksr/engine/host/save_mgr.h"
#include "ksr/engine/host/scorer.h"
#include "ksr/engine/host/sound_mgr.h"
#include "tests/ksr/engine/host/every_request.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace support {
namespace {

using Calls = std::vector<std::string>;

class Bridges : public testing::Test {
protected:
    Bridges() { shell.start(); }

    void TearDown() override {
        EXPECT_EQ(shell.jvm.localReferenceCount(), 0u);
        EXPECT_FALSE(shell.jvm.exceptionPending);
    }

    static void expectDefaultAnswers(NSString* key) {
        EXPECT_FALSE(Preferences::_getBooleanForKey(key));
        EXPECT_EQ(Preferences::_getIntForKey(key), 0);
        EXPECT_EQ(Preferences::_getFloatForKey(key), 0);
        // The default is an empty string and not null, which length() relies on.
        EXPECT_EQ(Preferences::_getStringForKey(key)->length(), 0);
        EXPECT_FALSE(loadDataFile(key));
    }

    PuzzleShell shell;
};

TEST_F(Bridges, SendEveryRequestWithItsArguments) {
    sendEveryRequest();
    EXPECT_EQ(shell.takeCalls(), kEveryRequest);
}

TEST_F(Bridges, PreferencesComeBackAsTheyWereWritten) {
    Preferences* prefs = Application::sharedPreferences();
    prefs->setIntforKey(-7, NSS(U"i"), true);
    prefs->setFloatforKey(0.1f, NSS(U"f"), true);
    prefs->setBooleanforKey(true, NSS(U"b"), true);
    // The key's last character is U+10041, whose low 16 bits are 0x0041, an "A"; so "sA" finds it
    // below.
    prefs->setStringforKey(NSS(U"Жук \uFFFD"), NSS(U"s\U00010041"), true);

    EXPECT_EQ(prefs->getIntForKey(NSS(U"i")), -7);
    EXPECT_EQ(prefs->getFloatForKey(NSS(U"f")), 0.1f);
    EXPECT_TRUE(prefs->getBooleanForKey(NSS(U"b")));
    EXPECT_TRUE(stringsEqual(prefs->getStringForKey(NSS(U"sA")), U"Жук \uFFFD"))
        << "a character travels as its low 16 bits";
}

TEST_F(Bridges, ANullKeyOrValueNeverReachesJava) {
    shell.jvm.onCall = [](const JavaCall& call) { ADD_FAILURE() << call.toString(); };
    expectDefaultAnswers(nullptr);
    Preferences::_setIntforKey(1, nullptr, true);
    Preferences::_setStringforKey(nullptr, NSS(U"key"), true);
    Application::sharedSoundMgr()->playMusic(215);
    // Cleared so that calls made while the shell shuts down do not count as failures.
    shell.jvm.onCall = nullptr;
}

TEST_F(Bridges, FilesArriveWholeAndAnEmptyOneIsNotMissing) {
    shell.files["bytes"] = {0, 255, 7};
    shell.files["empty"] = {};

    EXPECT_EQ(loadTextureFile(NSS(U"bytes")), (JavaBytes{0, 255, 7}));
    EXPECT_EQ(loadDataFile(NSS(U"empty")), JavaBytes{});
    EXPECT_EQ(loadDataFile(NSS(U"absent")), std::nullopt);
}

TEST_F(Bridges, AnswerTheDefaultWhenJavaThrowsLacksTheMethodOrAnswersNull) {
    JavaClass& prefs = shell.jvm.javaClass(PuzzleShell::kPreferencesClass);
    const auto throwing = [this](JavaValue answer) {
        return [this, answer](const JavaCall&) {
            // Two of these calls throw and still answer 5 or true, so a bridge that used the
            // answer unchecked would fail the test.
            shell.jvm.throwException();
            return answer;
        };
    };
    prefs.define("getIntForKey", "(Ljava/lang/String;)I", throwing(5));
    prefs.define("getBooleanForKey", "(Ljava/lang/String;)Z", throwing(true));
    prefs.define("savePreferences", "()V", throwing({}));
    prefs.undefine("getFloatForKey", "(Ljava/lang/String;)F");
    prefs.define("getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;");
    shell.jvm.javaClass(PuzzleShell::kLoaderClass)
        .define("loadData", "(Ljava/lang/String;)[B", throwing({}));

    expectDefaultAnswers(NSS(U"key"));
    Preferences::_savePreferences();
}

TEST_F(Bridges, DoNothingOnAThreadThatJavaDoesNotKnow) {
    // Both stores hold a value, so the defaults below show that Java was not asked.
    shell.store["key"] = 5;
    shell.backup = shell.store;
    shell.jvm.attachResult = JNI_EDETACHED;

    sendEveryRequest();
    Application::sharedMovieMgr()->playURL(NSS(U"intro.mp4"));
    expectDefaultAnswers(NSS(U"key"));
    EXPECT_FALSE(SaveMgr::isSaveAvailable());
    EXPECT_EQ(Application::sharedMovieMgr()->url, nullptr);
    EXPECT_EQ(shell.takeCalls(), Calls{});

    // Once the thread is known again, the same save is found.
    shell.jvm.attachResult = JNI_OK;
    EXPECT_TRUE(SaveMgr::isSaveAvailable());
}

TEST_F(Bridges, AnOptionalServiceOfAnEarlierLaunchIsNotCalled) {
    // The constructor has already launched once; what the bridges remembered of the two services
    // then must not be used after the second launch.
    shell.destroy();
    shell.offersAnalytics = false;
    shell.offersScorer = false;
    shell.start();
    // Drops the calls logged by launching.
    shell.takeCalls();

    FlurryAPI::logEvent(NSS(U"EVENT"));
    Scorer::activateScorerUIAtProfile();
    EXPECT_EQ(shell.takeCalls(), Calls{});
}

struct Playlist final : MovieMgrDelegate {
    void moviePlaybackFinished(NSString* url) override {
        // Only the first end starts another movie; otherwise the outro would restart itself for
        // ever.
        if (finished.empty()) {
            Application::sharedMovieMgr()->playURL(NSS(U"outro.mp4"));
        }
        // The name is read after playURL() has given the manager a new one, so the old one must
        // stay alive until this returns.
        finished.push_back(url->utf8());
    }

    Calls finished;
};

TEST_F(Bridges, AMoviesEndReachesOnlyTheManagerThatPlayedIt) {
    Playlist playlist;
    MovieMgr* movies = Application::sharedMovieMgr();
    movies->delegate = &playlist;
    MovieMgr* gone = (new MovieMgr)->init();
    gone->delegate = &playlist;
    // This manager is released while its movie plays, so that movie's end must not reach the
    // delegate, which would log "gone.mp4".
    gone->playURL(NSS(U"gone.mp4"));
    gone->release();
    shell.call(KSR_RENDERER(nativePlaybackFinished), 0x12345678);

    movies->playURL(NSS(U"intro.mp4"));
    shell.down({0, 0});  // Drains the pool: only the manager holds the name now.
    shell.run(100);
    EXPECT_EQ(playlist.finished, (Calls{"intro.mp4", "outro.mp4"}));
}

}  // namespace
}  // namespace support
