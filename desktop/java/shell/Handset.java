package shell;

/** What the desktop offers a game's shell in place of the handset. */
public final class Handset {
    public final Size surface;
    /** "en", "ru", "de" or "fr". */
    public final String language;
    public final DataFiles data;
    public final Home home;
    public final Audio audio;
    public final Trace trace;

    private final String title;
    private boolean exitRequested;

    Handset(Game.Profile profile, Options options, Size surface, Home home) {
        boolean scripted = options.script != null;
        this.surface = surface;
        this.home = home;
        language = options.language;
        data = new DataFiles(options.data, profile.name());
        audio = new Audio(data, !scripted);
        trace = new Trace(scripted);
        title = profile.title();
    }

    /** Shows a note beside the game's name in the window's title; an empty one removes it. */
    public void showInTitle(String note) {
        Host.setTitle(note.isEmpty() ? title : title + " - " + note);
    }

    /** Ends the program once the library's current call has returned. */
    public void requestExit() {
        exitRequested = true;
    }

    boolean exitRequested() {
        return exitRequested;
    }
}
