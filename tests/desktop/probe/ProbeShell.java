import shell.Game;
import shell.Handset;
import shell.HandsetKey;
import shell.Shell;
import shell.Size;

/** The least game that exercises the shared shell: a square that follows the finger. */
public final class ProbeShell implements Game {
    private static final Size SIZE = new Size(120, 80);

    private Handset handset;
    private int squareX;
    private int squareY;

    public static void main(String[] arguments) {
        Shell.run(new ProbeShell(), arguments);
    }

    private native void nativeStart();
    private native void nativeDraw(int x, int yFromBottom);

    @Override
    public Profile profile() {
        return new Profile("probe", "Probe", "probe", SIZE, "No keys.\n");
    }

    @Override
    public Size windowSize(Size display) {
        return SIZE;
    }

    @Override
    public void start(Handset handset) {
        this.handset = handset;
        nativeStart();
    }

    /** Called by the library. */
    private void started(int secondOfMinute, int random) {
        handset.trace.call("started", secondOfMinute, random, handset.language);
    }

    @Override
    public void frame() {
        nativeDraw(squareX, handset.surface.height() - squareY);
    }

    @Override
    public void touch(Touch touch, int x, int y) {
        handset.trace.call("touch", touch, x, y);
        squareX = x;
        squareY = y;
    }

    @Override
    public void mouse(Touch touch, int x, int y) {
        touch(touch, x, y);
    }

    @Override
    public void handsetKey(HandsetKey key, boolean down) {
        handset.trace.call("key", key.kind(), key.code(), down);
    }

    @Override
    public void keyboardKey(String name, boolean down) {
        handset.home.write("key.txt", name.getBytes());
    }

    /** Takes the text as the name of a data file. */
    @Override
    public void setTypedText(String text) {
        byte[] content = handset.data.read(text);
        handset.trace.call("read", content == null ? null : new String(content), true);
    }

    @Override
    public void pause() {
        handset.trace.call("pause");
    }

    @Override
    public void resume() {
        handset.trace.call("resume");
    }

    @Override
    public void stop() {
        handset.home.write("stopped.txt", new byte[1]);
    }
}
