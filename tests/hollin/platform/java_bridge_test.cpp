/*
 * Calls the native wrappers and checks which Java methods they reach, with which arguments, and
 * what they return when Java fails. `HollinShell` supplies a simulated Java side: tests read its
 * recorded calls, redefine or remove its methods, or make thread attachment fail. After each test
 * the fixture demands a clean JNI state.
 */
#include "hollin/platform/jni/java_bridge.h"

#include <gmock/gmock.h>

#include "hollin/platform/mc/media.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using support::JavaCall;
using support::JavaValue;
using testing::ElementsAre;

class JavaBridge : public testing::Test {
protected:
    // A wrapper has to clear an exception it meets and release its local references, even on its
    // failure paths.
    void TearDown() override {
        EXPECT_FALSE(shell.jvm().exceptionPending);
        EXPECT_EQ(shell.jvm().localReferenceCount(), 0u);
    }

    support::HollinShell shell;
};

// Restoring before any save sends -99. The second 5 is dropped as unchanged; after the save, 2 is
// sent and the restore sends 5, so the final 5 is dropped too.
TEST_F(JavaBridge, StatusIsSentOnChangeAndOnRestore) {
    changeToPreviousUIStatus();
    changeUIStatus(5);
    changeUIStatus(5);
    saveCurrenUIStatus();
    changeUIStatus(2);
    changeToPreviousUIStatus();
    changeUIStatus(5);
    EXPECT_THAT(shell.callsOf("OnUIStatusChange"),
                ElementsAre("OnUIStatusChange(-99)", "OnUIStatusChange(5)", "OnUIStatusChange(2)",
                            "OnUIStatusChange(5)"));
}

TEST_F(JavaBridge, EveryCallFindsItsMethod) {
    std::string seen;
    shell.jvm().onCall = [&seen](const JavaCall& call) { seen += call.toString() + " "; };
    char text[8];
    // 256 has a zero low byte, so the flag must be compared with 0 and not merely narrowed to a
    // Java boolean.
    MC_androidPlaySound(201, 80, 256);
    MC_androidStopSound();
    MC_androidVibrator(600);
    sendAndroidEvent(3);
    setFrameSpeed(12);
    showLoadingDialog();
    hideLoadingDialog();
    openWebPage("page");
    clearPlayerName();
    getVersion(text, sizeof text);
    isFileExist("a");
    EXPECT_EQ(seen,
              "OnSoundPlay(201, 80, true) OnStopSound() OnVibrate(600) OnEvent(3) SetSpeed(12) "
              "showLoadingDialog() hideLoadingDialog() openWebPage(\"page\") clearPlayerName() "
              "getVersion() isFileExist(\"a\") ");
}

// With no typed text set, the buffer keeps its old content. Of the 26 letters, 11 fit beside the
// terminator in 12 bytes.
TEST_F(JavaBridge, TextIsCutToFitAndNullLeavesTheBuffer) {
    char name[12] = "before";
    getTextFromKeyboard(name, sizeof name);
    EXPECT_STREQ(name, "before");
    shell.typedText = "abcdefghijklmnopqrstuvwxyz";
    getTextFromKeyboard(name, sizeof name);
    EXPECT_STREQ(name, "abcdefghijk");
}

TEST_F(JavaBridge, ThrowingOrMissingMethodsGiveNothing) {
    const auto thrower = [this](const JavaCall&) {
        shell.jvm().throwException();
        // The 1 returned along with the exception must be discarded, so `isNetAvailable` gives 0.
        return JavaValue(1);
    };
    shell.natives().define("isNetAvailable", "()I", thrower).define("SetSpeed", "(I)V", thrower);
    shell.natives().undefine("isAssetExist", "(Ljava/lang/String;)I");
    // The asset exists, so the 0 below can come only from the missing method.
    shell.addAsset("a", {1});
    setFrameSpeed(12);
    EXPECT_EQ(isNetAvailable(), 0);
    EXPECT_EQ(isAssetExist("a"), 0);
}

TEST_F(JavaBridge, FailedAttachGivesNothing) {
    for (const jint result : {JNI_EDETACHED, JNI_ERR}) {
        shell.jvm().attachResult = result;
        char byte = 0;
        EXPECT_EQ(getDpadBackPositionY(), 0);
        EXPECT_FALSE(readAssets("a", &byte, 1));
    }
}

}  // namespace
