package com.torvane.lattix;

import java.util.ArrayDeque;
import java.util.Deque;

import shell.Game;

/**
 * Turns keys that are held together into what the library understands: one key at a time.
 *
 * <p>A match looks at its key only once a tick, and kicks on the release of a button. So in a match
 * a button stays down for a tick at least, and in play nothing follows its release for another.
 */
final class Keypad {
    /** Longer than the 125 ms of the slowest match's tick. */
    private static final int TICK_FRAMES = 144 / Game.FRAME_MILLISECONDS;

    /** In the order in which they were pressed. */
    private final Deque<Integer> held = new ArrayDeque<>();
    /** The keys that the library is still to find down, one after another. */
    private final Deque<Integer> pending = new ArrayDeque<>();
    private Screen screen = Screen.MENU;
    private Screen screenOfLastFrame = Screen.MENU;
    private int down = Keys.NONE;
    private int framesToWait;

    void setScreen(Screen shown) {
        screen = shown;
    }

    void press(int code) {
        swap(code, code);
    }

    void release(int code) {
        swap(code, Keys.NONE);
    }

    /** Lets go of one key and holds another, in one step. Either may be NONE. */
    void swap(int released, int pressed) {
        held.remove(released);
        if (pressed != Keys.NONE) {
            held.add(pressed);
        }
        // A direction that is out of date before it was sent would only make the player lag.
        if (!pending.isEmpty() && steers(pending.getLast())) {
            pending.removeLast();
        }
        int wanted = wantedKey();
        if (wanted != (pending.isEmpty() ? down : pending.getLast())) {
            pending.add(wanted);
        }
        sendPending();
    }

    void releaseAll() {
        held.clear();
        pending.clear();
        releaseDown();
        framesToWait = 0;
    }

    void frame() {
        // The match forgets its key whenever play starts again.
        if (!screenOfLastFrame.inPlay() && steers(down)) {
            Natives.handleCletEvent(Natives.KEY_PRESS, down, 0);
        }
        screenOfLastFrame = screen;
        framesToWait = Math.max(framesToWait - 1, 0);
        sendPending();
    }

    private boolean steers(int code) {
        return screen.inPlay() && Keys.isDirection(code);
    }

    private boolean isButton(int code) {
        return code != Keys.NONE && !steers(code);
    }

    /** The newest button; with none held, the direction. */
    private int wantedKey() {
        int newest = held.isEmpty() ? Keys.NONE : held.getLast();
        int direction = screen.inPlay() && Keys.isArrow(newest) ? directionOfArrows() : newest;
        return held.stream().filter(this::isButton).reduce(direction, (older, newer) -> newer);
    }

    private int directionOfArrows() {
        return Keys.direction(Boolean.compare(held.contains(Keys.RIGHT), held.contains(Keys.LEFT)),
                              Boolean.compare(held.contains(Keys.DOWN), held.contains(Keys.UP)));
    }

    private void sendPending() {
        while (framesToWait == 0 && !pending.isEmpty()) {
            if (down != Keys.NONE) {
                framesToWait = screen.inPlay() && isButton(down) ? TICK_FRAMES : 0;
                releaseDown();
                continue;
            }
            down = pending.remove();
            if (down != Keys.NONE) {
                framesToWait = screen.inMatch() && isButton(down) ? TICK_FRAMES : 0;
                Natives.handleCletEvent(Natives.KEY_PRESS, down, 0);
            }
        }
    }

    private void releaseDown() {
        if (down != Keys.NONE) {
            Natives.handleCletEvent(Natives.KEY_RELEASE, down, 0);
            down = Keys.NONE;
        }
    }
}
