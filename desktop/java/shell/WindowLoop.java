package shell;

import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;

/** Runs a game in real time, with the keyboard and the mouse. */
final class WindowLoop {
    private static final long FRAME_NANOS = TimeUnit.MILLISECONDS.toNanos(Game.FRAME_MILLISECONDS);
    /** After a longer stall the lost time is dropped, not raced through. */
    private static final long MOST_LAG_NANOS = 5 * FRAME_NANOS;
    private static final int SHUTDOWN_SECONDS = 5;

    private final GameRun run;
    private volatile boolean closing;

    private WindowLoop(GameRun run) {
        this.run = run;
    }

    /** Closes the run at the end, also when that end is Ctrl+C or a termination signal. */
    static void play(GameRun run) {
        WindowLoop loop = new WindowLoop(run);
        CountDownLatch closed = new CountDownLatch(1);
        Runtime.getRuntime().addShutdownHook(new Thread(() -> loop.closeAndAwait(closed)));
        try (run) {
            loop.runFrames();
        } finally {
            closed.countDown();
        }
    }

    private void closeAndAwait(CountDownLatch closed) {
        closing = true;
        try {
            closed.await(SHUTDOWN_SECONDS, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void runFrames() {
        long due = System.nanoTime();
        while (!closing && run.running()) {
            run.frame();
            due = Math.max(due + FRAME_NANOS, System.nanoTime() - MOST_LAG_NANOS);
            LockSupport.parkNanos(due - System.nanoTime());
            for (Host.Event event = Host.pollEvent(); event != null; event = Host.pollEvent()) {
                deliver(event);
            }
        }
    }

    private void deliver(Host.Event event) {
        Game game = run.game;
        switch (event.kind()) {
            case QUIT -> closing = true;
            case KEY_DOWN -> game.keyboardKey(event.text(), true);
            case KEY_UP -> game.keyboardKey(event.text(), false);
            case TEXT -> game.typed(event.text());
            case MOUSE_DOWN -> game.mouse(Game.Touch.DOWN, event.x(), event.y());
            case MOUSE_MOVE -> game.mouse(Game.Touch.MOVE, event.x(), event.y());
            case MOUSE_UP -> game.mouse(Game.Touch.UP, event.x(), event.y());
            case LOST -> run.pause();
            case REGAINED -> run.resume();
        }
    }
}
