package com.torvane.lattix;

import java.util.List;

import shell.Game.Touch;

/**
 * The pad and the buttons that the library draws during play: a finger on one presses its key.
 * Every place is in frame pixels, and is the top-left corner of its picture.
 */
final class TouchControls {
    static final int BASE_X = 16;
    static final int BASE_Y = 200;
    private static final int BASE_SIZE = 100;
    private static final int KNOB_SIZE = 40;
    private static final int CENTRE_X = BASE_X + BASE_SIZE / 2;
    private static final int CENTRE_Y = BASE_Y + BASE_SIZE / 2;

    /** How far from the centre a finger takes hold of the knob. */
    private static final int REACH = 70;
    private static final int DEAD_ZONE = 10;
    private static final int KNOB_TRAVEL = (BASE_SIZE - KNOB_SIZE) / 2;
    /** Gives each of the eight directions an equal share of the circle. */
    private static final double STEP_THRESHOLD = Math.sin(Math.PI / 8);

    private record Button(int key, int x, int y, int width, int height, boolean careerOnly) {
        boolean contains(int pointX, int pointY) {
            return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
        }
    }

    private static final List<Button> BUTTONS = List.of(
        new Button(Keys.BACK, 0, 0, 52, 44, false),
        new Button(Keys.SELECT, 383, 231, 97, 89, false),
        new Button(Keys.SHOOT, 302, 255, 76, 65, false),
        new Button(Keys.SPECIAL, 407, 166, 73, 62, false),
        new Button(Keys.CAMERA, 436, 0, 44, 48, true),
        new Button(Keys.FAST_FORWARD, 200, 225, 80, 50, true));

    private enum Grip { NOTHING, PAD, BUTTON }

    private final Keypad keypad;
    private Grip grip = Grip.NOTHING;
    private int heldKey = Keys.NONE;
    private int knobOffsetX;
    private int knobOffsetY;

    TouchControls(Keypad keypad) {
        this.keypad = keypad;
    }

    int knobX() {
        return CENTRE_X - KNOB_SIZE / 2 + knobOffsetX;
    }

    int knobY() {
        return CENTRE_Y - KNOB_SIZE / 2 + knobOffsetY;
    }

    /** True for the whole of a touch that began on a control, which the library must not see. */
    boolean take(Touch touch, int x, int y, Screen screen) {
        if (touch == Touch.DOWN) {
            letGo();
            if (screen.inPlay()) {
                takeHold(x, y, screen);
            }
        }
        boolean taken = grip != Grip.NOTHING;
        if (touch == Touch.UP) {
            letGo();
        } else if (grip == Grip.PAD) {
            pushKnob(x - CENTRE_X, y - CENTRE_Y);
        }
        return taken;
    }

    void letGo() {
        grip = Grip.NOTHING;
        pushKnob(0, 0);
    }

    private void takeHold(int x, int y, Screen screen) {
        if (Math.hypot(x - CENTRE_X, y - CENTRE_Y) <= REACH) {
            grip = Grip.PAD;
        }
        for (Button button : BUTTONS) {
            if (button.contains(x, y) && (!button.careerOnly() || screen == Screen.CAREER_PLAY)) {
                grip = Grip.BUTTON;
                hold(button.key());
            }
        }
    }

    private void pushKnob(int x, int y) {
        double distance = Math.hypot(x, y);
        double scale = distance > KNOB_TRAVEL ? KNOB_TRAVEL / distance : 1;
        knobOffsetX = (int) Math.round(x * scale);
        knobOffsetY = (int) Math.round(y * scale);
        hold(distance < DEAD_ZONE ? Keys.NONE
                                  : Keys.direction(step(x / distance), step(y / distance)));
    }

    private static int step(double share) {
        return Math.abs(share) > STEP_THRESHOLD ? (int) Math.signum(share) : 0;
    }

    private void hold(int key) {
        if (key != heldKey) {
            keypad.swap(heldKey, key);
            heldKey = key;
        }
    }
}
