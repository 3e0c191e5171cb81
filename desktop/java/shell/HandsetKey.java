package shell;

/** A key that a script presses: the back key, the menu key, or a handset key code such as -5. */
public record HandsetKey(Kind kind, int code) {
    public enum Kind { BACK, MENU, CODE }

    static HandsetKey parse(String word) {
        return switch (word) {
            case "back" -> new HandsetKey(Kind.BACK, 0);
            case "menu" -> new HandsetKey(Kind.MENU, 0);
            default -> new HandsetKey(Kind.CODE, Script.number(word, "a key code, back or menu"));
        };
    }
}
