package shell;

/** The native helper: window, context, input, sound and the stand-in's clocks. */
final class Host {
    /** The native side counts these in the same order. */
    enum EventKind { QUIT, KEY_DOWN, KEY_UP, TEXT, MOUSE_DOWN, MOUSE_MOVE, MOUSE_UP, LOST, REGAINED }

    /** {@code text} is the key's name or the typed characters. */
    record Event(int kindNumber, int x, int y, String text) {
        EventKind kind() {
            return EventKind.values()[kindNumber];
        }
    }

    static {
        System.loadLibrary("desktophost");
    }

    private Host() {}

    static native Size displaySize();
    static native void openSurface(int width, int height, boolean window);
    static native void setTitle(String title);
    static native void replaceContext();
    static native void present();
    static native void saveScreenshot(String path);
    /** Null when no event is waiting. */
    static native Event pollEvent();
    static native void close();

    static native void simulateTime(int seed);
    static native void advanceTime(int milliseconds);
    static native long elapsedMilliseconds();
    static native void showLog();

    static native boolean openAudio();
    /** Answers a handle, or -1. */
    static native int loadEffect(String path);
    static native void playEffect(int effect, boolean loop, int volume);
    static native void stopEffect(int effect);
    static native void pauseEffects(boolean paused);
    static native boolean playMusic(String path, boolean loop, int volume);
    static native void stopMusic();
    static native void pauseMusic(boolean paused);
}
