package com.torvane.lattix;

/** What the shell makes of the UI status that the library reports. */
enum Screen {
    MENU,
    /** The ball is in play, and the library draws the pad and the buttons. */
    PLAY,
    /** The same in a career match, which has two more buttons. */
    CAREER_PLAY,
    /** A banner, a result or the pause menu of a match. */
    STOPPAGE,
    NAME_ENTRY,
    EXIT;

    static Screen of(int status) {
        return switch (status) {
            case 13 -> PLAY;
            case 14 -> STOPPAGE;
            case 15 -> CAREER_PLAY;
            case 16, 17 -> NAME_ENTRY;
            case 104 -> EXIT;
            default -> MENU;
        };
    }

    boolean inPlay() {
        return this == PLAY || this == CAREER_PLAY;
    }

    boolean inMatch() {
        return inPlay() || this == STOPPAGE;
    }
}
