package shell;

/** What one game's shell adds to the shared loop. Every call comes from the same thread. */
public interface Game {
    /** Every frame is this long, in a window and in a script. */
    int FRAME_MILLISECONDS = 16;

    enum Touch { DOWN, MOVE, UP }

    /**
     * @param name as given to ./play; also names the folders of sample data and saves
     * @param library the native library, without "lib" and ".so"
     * @param help the keys and the game's own options, for --help
     */
    record Profile(String name, String title, String library, Size scriptSize, String help) {}

    Profile profile();

    /** The size of the window when none is asked for, on a display with that much room. */
    Size windowSize(Size display);

    /** Throws a {@link ShellError} for a surface that the game cannot draw on. */
    default void checkSize(Size size) {}

    /** Takes an option that only this game has, or answers false. */
    default boolean takeOption(String option) {
        return false;
    }

    /** The library is loaded and the surface's context is current. */
    void start(Handset handset);

    /** Answers what the library has asked for since the last frame, then advances and draws. */
    void frame();

    /** A script's finger, in the game's logical coordinates. */
    void touch(Touch touch, int x, int y);

    /** The mouse as a finger, in surface pixels. It moves only while its button is down. */
    void mouse(Touch touch, int x, int y);

    /** A script's key. */
    void handsetKey(HandsetKey key, boolean down);

    /** A key of the desktop's keyboard, by its name: "Up", "Return", "Escape", "A", "Keypad 5". */
    void keyboardKey(String name, boolean down);

    /** Characters as they are typed in the window. */
    default void typed(String characters) {}

    /** From a script: the whole text that the keyboard will answer. */
    default void setTypedText(String text) {}

    void pause();

    /** Called with a new, empty GL context. */
    void resume();

    /** Shuts the library down in order. It may be paused. */
    void stop();
}
