package com.torvane.lattix;

/** The handset's key codes, and the desktop keys that stand for them. */
final class Keys {
    static final int NONE = 0;
    static final int UP = -1;
    static final int DOWN = -2;
    static final int LEFT = -3;
    static final int RIGHT = -4;
    /** Also passes. */
    static final int SELECT = -5;
    static final int MENU = -6;
    static final int FAST_FORWARD = -10;
    static final int VOLUME_UP = -13;
    static final int VOLUME_DOWN = -14;
    /** Also pauses a match. */
    static final int BACK = -16;
    static final int SHOOT = '0';
    static final int SPECIAL = '*';
    static final int CAMERA = '#';

    static final String HELP = """
        The football game's own option:
          --online         start a stand-in of the game's server beside the game; it keeps its
                           backup of the saved game in the home folder

        Keys:
          arrows             move the cursor or the player; two together run diagonally
          Enter, Space, S    select; pass
          D                  shoot (hold for power)
          A                  special shot
          C                  the handset's # key: the camera of a career match
          F                  the handset's key -10: fast-forward in a career match
          Escape             back; pause
          0-9                the handset's digit keys
          PageUp, PageDown   music volume
        The mouse is the finger, and works the pad and the buttons during play. When the game asks
        for a name, type it (the window's title shows it) and press Enter.
        --size is 800x480 or 480x320.
        """;

    /** The diagonals lie where they do on the handset's key pad. */
    private static final int[][] DIRECTIONS = {
        {'1', UP, '3'},
        {LEFT, NONE, RIGHT},
        {'7', DOWN, '9'},
    };

    private Keys() {}

    /** Each step is -1, 0 or 1; y grows downwards. */
    static int direction(int stepX, int stepY) {
        return DIRECTIONS[stepY + 1][stepX + 1];
    }

    static boolean isArrow(int code) {
        return code <= UP && code >= RIGHT;
    }

    static boolean isDirection(int code) {
        return isArrow(code) || code >= '1' && code <= '9' && code != '5';
    }

    /** The code of a desktop key that writes no character, or NONE. */
    static int ofControlKey(String name) {
        return switch (name) {
            case "Up" -> UP;
            case "Down" -> DOWN;
            case "Left" -> LEFT;
            case "Right" -> RIGHT;
            case "Return", "Keypad Enter" -> SELECT;
            case "Escape" -> BACK;
            case "PageUp" -> VOLUME_UP;
            case "PageDown" -> VOLUME_DOWN;
            default -> NONE;
        };
    }

    /** The code of a desktop key that writes a character while a name is typed, or NONE. */
    static int ofCharacterKey(String name) {
        return switch (name) {
            case "Space", "S" -> SELECT;
            case "D" -> SHOOT;
            case "A" -> SPECIAL;
            case "C" -> CAMERA;
            case "F" -> FAST_FORWARD;
            default -> name.matches("(Keypad )?[0-9*#]") ? name.charAt(name.length() - 1) : NONE;
        };
    }
}
