package com.morvanta.ksr;

import java.util.ArrayDeque;
import java.util.List;
import java.util.Queue;
import shell.Game;
import shell.Handset;
import shell.HandsetKey;
import shell.Shell;
import shell.Size;

/** Runs the puzzle's library on the desktop. */
public final class PuzzleShell implements Game {
    private static final Size SCREEN = new Size(320, 480);
    private static final Size WINDOW = new Size(480, 800);
    /** In the order of the library's language numbers. */
    private static final List<String> LANGUAGES = List.of("en", "ru", "de", "fr");
    private static final int MOUSE_SLOT = 0;

    private static final String HELP = """
        The mouse is the finger: click to tap, drag across a rope to cut it.
          Escape           the back key
          M                the menu key
        """;

    /** The library is never called from inside one of its own calls; answers wait here. */
    private final Queue<Runnable> answers = new ArrayDeque<>();
    private Handset handset;

    public static void main(String[] arguments) {
        Shell.run(new PuzzleShell(), arguments);
    }

    @Override
    public Profile profile() {
        return new Profile("ksr", "Rope puzzle", "ksr-jni", SCREEN, HELP);
    }

    @Override
    public Size windowSize(Size display) {
        float scale = Math.min(1, scaleToFit(WINDOW, display));
        return new Size((int) (WINDOW.width() * scale), (int) (WINDOW.height() * scale));
    }

    @Override
    public void start(Handset handset) {
        this.handset = handset;
        KsrPreferences preferences = new KsrPreferences(handset);
        // Once, and first: the size decides which art is loaded, and that must not change later.
        KsrRenderer.nativeResize(handset.surface.width(), handset.surface.height(), false);
        KsrRenderer.nativeInit(new KsrResourceLoader(handset, answers::add),
                new KsrSoundManager(handset), preferences,
                new KsrSaveManager(handset, preferences, answers::add),
                new OutsideServices.Analytics(handset.trace),
                new OutsideServices.Video(handset.trace, answers::add),
                new OutsideServices.Scorer(handset.trace), null,
                LANGUAGES.indexOf(handset.language));
    }

    /** Gravity depends on the tick's length, and collisions on a render after every tick. */
    @Override
    public void frame() {
        for (int waiting = answers.size(); waiting > 0; waiting--) {
            answers.remove().run();
        }
        KsrRenderer.nativeTick(FRAME_MILLISECONDS);
        KsrRenderer.nativeRender();
    }

    @Override
    public void touch(Touch touch, int x, int y) {
        Size surface = handset.surface;
        float scale = scaleToFit(SCREEN, surface);
        deliver(touch, (surface.width() - SCREEN.width() * scale) / 2 + x * scale,
                (surface.height() - SCREEN.height() * scale) / 2 + y * scale);
    }

    @Override
    public void mouse(Touch touch, int x, int y) {
        deliver(touch, x, y);
    }

    @Override
    public void handsetKey(HandsetKey key, boolean down) {
        if (down && key.kind() == HandsetKey.Kind.BACK) {
            pressBack();
        } else if (down && key.kind() == HandsetKey.Kind.MENU) {
            KsrRenderer.nativeMenuPressed();
        }
    }

    @Override
    public void keyboardKey(String name, boolean down) {
        if (down && name.equals("Escape")) {
            pressBack();
        } else if (down && name.equals("M")) {
            KsrRenderer.nativeMenuPressed();
        }
    }

    @Override
    public void pause() {
        KsrRenderer.nativePause();
    }

    @Override
    public void resume() {
        KsrRenderer.nativeResume();
    }

    @Override
    public void stop() {
        KsrRenderer.nativeDestroy();
    }

    /** As on a handset, a back key that the game does not take leaves the application. */
    private void pressBack() {
        if (!KsrRenderer.nativeBackPressed()) {
            handset.requestExit();
        }
    }

    /** Each in a batch of its own: within one batch, the library hears an up before a down. */
    private static void deliver(Touch touch, float x, float y) {
        int kind = switch (touch) {
            case DOWN -> KsrRenderer.TOUCH_DOWN;
            case MOVE -> KsrRenderer.TOUCH_MOVE;
            case UP -> KsrRenderer.TOUCH_UP;
        };
        KsrRenderer.nativeTouchAdd(MOUSE_SLOT, kind, x, y);
        KsrRenderer.nativeTouchProcess();
    }

    private static float scaleToFit(Size content, Size room) {
        return Math.min((float) room.width() / content.width(),
                (float) room.height() / content.height());
    }
}
