package com.torvane.lattix;

import shell.Game;
import shell.Handset;
import shell.HandsetKey;
import shell.Shell;
import shell.ShellError;
import shell.Size;

/** Runs libhollin on the desktop. */
public final class FootballShell implements Game {
    private static final Size FRAME = new Size(480, 320);
    private static final Size WIDE = new Size(800, 480);
    private static final int LONGEST_NAME = 11;

    private final Keypad keypad = new Keypad();
    final TouchControls controls = new TouchControls(keypad);

    private Handset handset;
    private final OnlineServer onlineServer = new OnlineServer();
    private Screen screen = Screen.MENU;
    private String typedText = "";
    private boolean paused;

    public static void main(String[] arguments) {
        Shell.run(new FootballShell(), arguments);
    }

    @Override
    public Profile profile() {
        return new Profile("hollin", "Hollin Football", "hollin", WIDE, Keys.HELP);
    }

    @Override
    public Size windowSize(Size display) {
        return display.width() >= WIDE.width() && display.height() >= WIDE.height() ? WIDE : FRAME;
    }

    /** The library's camera has a distance for these two, and would crop any larger surface. */
    @Override
    public void checkSize(Size size) {
        if (!size.equals(WIDE) && !size.equals(FRAME)) {
            throw new ShellError("--size %s: give %s or %s".formatted(size, WIDE, FRAME));
        }
    }

    @Override
    public boolean takeOption(String option) {
        return onlineServer.takeOption(option);
    }

    @Override
    public void start(Handset desktop) {
        handset = desktop;
        onlineServer.start(handset.home.folder());
        Natives.connect(this, handset);
        Natives.InitializeJNIGlobalRef();
        Natives.NativeIsNexusOne(0);
        announceSurface();
    }

    @Override
    public void frame() {
        keypad.frame();
        Natives.NativeRender();
    }

    @Override
    public void touch(Touch touch, int x, int y) {
        if (paused || controls.take(touch, x, y, screen)) {
            return;
        }
        int event = switch (touch) {
            case DOWN -> Natives.POINTER_PRESS;
            case MOVE -> Natives.POINTER_MOVE;
            case UP -> Natives.POINTER_RELEASE;
        };
        Natives.handleCletEvent(event, x, y);
    }

    @Override
    public void mouse(Touch touch, int x, int y) {
        touch(touch, toFrame(x, handset.surface.width(), FRAME.width()),
              toFrame(y, handset.surface.height(), FRAME.height()));
    }

    /** A script times its keys itself, so they go straight to the library. */
    @Override
    public void handsetKey(HandsetKey key, boolean down) {
        int code = switch (key.kind()) {
            case BACK -> Keys.BACK;
            case MENU -> Keys.MENU;
            case CODE -> key.code();
        };
        if (!paused) {
            Natives.handleCletEvent(down ? Natives.KEY_PRESS : Natives.KEY_RELEASE, code, 0);
        }
    }

    @Override
    public void keyboardKey(String name, boolean down) {
        if (paused) {
            return;
        }
        boolean controlKey = Keys.ofControlKey(name) != Keys.NONE;
        int code = controlKey ? Keys.ofControlKey(name) : Keys.ofCharacterKey(name);
        if (!down) {
            keypad.release(code);
        } else if (controlKey || screen != Screen.NAME_ENTRY) {
            keypad.press(code);
        } else if (name.equals("Backspace") && !typedText.isEmpty()) {
            setTypedText(typedText.substring(0, typedText.length() - 1));
        }
    }

    /** The space that selects a name field also arrives here, so a name starts with none. */
    @Override
    public void typed(String characters) {
        if (screen == Screen.NAME_ENTRY) {
            String text = printable(typedText + characters).stripLeading();
            setTypedText(text.substring(0, Math.min(text.length(), LONGEST_NAME)));
        }
    }

    @Override
    public void setTypedText(String text) {
        typedText = printable(text);
        showTypedText();
    }

    @Override
    public void pause() {
        keypad.releaseAll();
        controls.letGo();
        paused = true;
        Natives.NativePauseClet();
        silence();
    }

    @Override
    public void resume() {
        paused = false;
        announceSurface();
        Natives.NativeResumeClet();
    }

    @Override
    public void stop() {
        Natives.NativeDestroyClet();
        silence();
        onlineServer.stop();
    }

    /** Without the stand-in server there is no network. */
    boolean networkAvailable() {
        return onlineServer.networkAvailable();
    }

    void showScreen(Screen shown) {
        if (screen == Screen.NAME_ENTRY && shown != Screen.NAME_ENTRY) {
            typedText = "";
        }
        screen = shown;
        keypad.setScreen(shown);
        showTypedText();
        if (shown == Screen.EXIT) {
            handset.requestExit();
        }
    }

    String typedText() {
        return typedText;
    }

    void silence() {
        handset.audio.stopMusic();
        handset.audio.stopEffects();
    }

    private void announceSurface() {
        Natives.NativeInit();
        Natives.NativeResize(handset.surface.width(), handset.surface.height());
    }

    private void showTypedText() {
        handset.showInTitle(screen == Screen.NAME_ENTRY ? "name: " + typedText + "_" : "");
    }

    /** The library would take any other character's UTF-8 bytes for Korean text. */
    private static String printable(String text) {
        return text.replaceAll("[^ -~]", "");
    }

    /** A drag goes on outside the window, where the library would ignore its end. */
    private static int toFrame(int position, int surfaceSide, int frameSide) {
        return Math.max(0, Math.min(position * frameSide / surfaceSide, frameSide - 1));
    }
}
