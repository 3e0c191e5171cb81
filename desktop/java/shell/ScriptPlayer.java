package shell;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Carries out a script's commands in simulated time. Nothing reaches a game that has exited. */
final class ScriptPlayer {
    private static final int HOLD_MILLISECONDS = 150;

    private final GameRun run;

    ScriptPlayer(GameRun run) {
        this.run = run;
    }

    void waitFor(int milliseconds) {
        long end = Host.elapsedMilliseconds() + milliseconds;
        while (run.running() && Host.elapsedMilliseconds() < end) {
            run.frame();
        }
    }

    void waitForTrace(String text, int limitMilliseconds) {
        long end = Host.elapsedMilliseconds() + limitMilliseconds;
        while (!run.handset.trace.consumeUpTo(text)) {
            if (!run.running() || Host.elapsedMilliseconds() >= end) {
                String when = run.running() ? "within " + limitMilliseconds + " ms"
                                                : "before the game exited";
                throw new ShellError("no trace line held \"" + text + "\" " + when,
                                     ShellError.RUN_FAILED);
            }
            run.frame();
        }
    }

    void touch(Game.Touch touch, int x, int y) {
        whileRunning(() -> run.game.touch(touch, x, y));
    }

    void tap(int x, int y) {
        touch(Game.Touch.DOWN, x, y);
        waitFor(HOLD_MILLISECONDS);
        touch(Game.Touch.UP, x, y);
    }

    void key(HandsetKey key, boolean down) {
        whileRunning(() -> run.game.handsetKey(key, down));
    }

    void click(HandsetKey key) {
        key(key, true);
        waitFor(HOLD_MILLISECONDS);
        key(key, false);
    }

    void type(String text) {
        whileRunning(() -> run.game.setTypedText(text));
    }

    void pause() {
        whileRunning(run::pause);
    }

    void resume() {
        whileRunning(run::resume);
    }

    void screenshot(Path file) {
        try {
            Files.createDirectories(file.toAbsolutePath().getParent().normalize());
        } catch (IOException e) {
            throw new ShellError("cannot make the folder of " + file);
        }
        Host.saveScreenshot(file.toString());
    }

    private void whileRunning(Runnable action) {
        if (run.running()) {
            action.run();
        }
    }
}
