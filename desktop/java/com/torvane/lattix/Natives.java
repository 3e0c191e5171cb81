package com.torvane.lattix;

import java.io.File;
import java.nio.file.Path;

import shell.Handset;

/** The boundary of libhollin: its entry points, and the methods that it calls by name. */
final class Natives {
    static final int KEY_PRESS = 2;
    static final int KEY_RELEASE = 3;
    static final int POINTER_PRESS = 23;
    static final int POINTER_RELEASE = 24;
    static final int POINTER_MOVE = 25;

    private static FootballShell shell;
    private static Handset handset;

    private Natives() {}

    /** Says who answers the library's calls. */
    static void connect(FootballShell footballShell, Handset desktop) {
        shell = footballShell;
        handset = desktop;
    }

    static native void InitializeJNIGlobalRef();
    static native void NativeInit();
    static native void NativeResize(int width, int height);
    static native void NativeRender();
    static native void NativePauseClet();
    static native void NativeResumeClet();
    static native void NativeDestroyClet();
    static native void handleCletEvent(int type, int p1, int p2);
    static native void NativeIsNexusOne(int flag);
    static native void NativeNetTimeOut();

    static void OnUIStatusChange(int status) {
        handset.trace.call("OnUIStatusChange", status);
        shell.showScreen(Screen.of(status));
    }

    /** A looping sound is the music, and replaces the music before it. */
    static void OnSoundPlay(int id, int volume, boolean loop) {
        handset.trace.call("OnSoundPlay", id, volume, loop);
        String file = "sound/%03d.ogg".formatted(id);
        if (loop) {
            handset.audio.playMusic(file, true, volume);
        } else {
            handset.audio.playEffect(file, false, volume);
        }
    }

    static void OnStopSound() {
        handset.trace.call("OnStopSound");
        shell.silence();
    }

    static void OnVibrate(int milliseconds) {
        handset.trace.call("OnVibrate", milliseconds);
    }

    static void OnEvent(int event) {
        handset.trace.call("OnEvent", event);
    }

    /** Not followed: a tick waits for the next frame, so a low frame rate would slow the game. */
    static void SetSpeed(int framesPerSecond) {
        handset.trace.call("SetSpeed", framesPerSecond);
    }

    static void openWebPage(String url) {
        handset.trace.call("openWebPage", url);
    }

    static void showLoadingDialog() {
        handset.trace.call("showLoadingDialog");
    }

    static void hideLoadingDialog() {
        handset.trace.call("hideLoadingDialog");
    }

    static void clearPlayerName() {
        handset.trace.call("clearPlayerName");
        shell.setTypedText("");
    }

    /** Null when nothing has been typed. */
    static String getPlayerName() {
        return shell.typedText().isEmpty() ? null : shell.typedText();
    }

    static String getVersion() {
        return "1.0";
    }

    static String getDeviceID() {
        return "000000000000000";
    }

    static String getAbsolueFilePath() {
        return handset.home.folder().toString();
    }

    static int getDpadBackPositionX() {
        return TouchControls.BASE_X;
    }

    static int getDpadBackPositionY() {
        return TouchControls.BASE_Y;
    }

    static int getDpadBallPositionX() {
        return shell.controls.knobX();
    }

    static int getDpadBallPositionY() {
        return shell.controls.knobY();
    }

    static int isNetAvailable() {
        return shell.networkAvailable() ? 1 : 0;
    }

    /** Only plain names in the private folder count. */
    static int isFileExist(String name) {
        File file = new File(handset.home.folder().toFile(), name);
        return !name.contains("/") && file.isFile() ? 1 : 0;
    }

    /** The asset's length, or 0. */
    static int isAssetExist(String name) {
        Path file = handset.data.find(name);
        long length = file == null ? 0 : file.toFile().length();
        return length <= Integer.MAX_VALUE ? (int) length : 0;
    }

    static byte[] readAssete(String name) {
        handset.trace.call("readAssete", name);
        return handset.data.read(name);
    }
}
