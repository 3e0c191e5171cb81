package shell;

/** One run of a game, from the library's start to its shutdown. */
final class GameRun implements AutoCloseable {
    final Game game;
    final Handset handset;
    private boolean paused;

    GameRun(Game game, Handset handset) {
        this.game = game;
        this.handset = handset;
        System.loadLibrary(System.getProperty("shell.library", game.profile().library()));
        handset.showInTitle("");
        game.start(handset);
    }

    boolean running() {
        return !handset.exitRequested();
    }

    /** Time passes for a paused game too, but it is not called. */
    void frame() {
        Host.advanceTime(Game.FRAME_MILLISECONDS);
        if (!paused) {
            game.frame();
            Host.present();
        }
    }

    void pause() {
        if (!paused) {
            paused = true;
            game.pause();
        }
    }

    void resume() {
        if (paused) {
            paused = false;
            Host.replaceContext();
            game.resume();
        }
    }

    @Override
    public void close() {
        game.stop();
        Host.close();
    }
}
