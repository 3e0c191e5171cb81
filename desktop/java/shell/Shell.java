package shell;

/** The program around a game: its options, its surface, and the loop that drives it. */
public final class Shell {
    private Shell() {}

    /** For a game's {@code main}. Never returns. */
    public static void run(Game game, String[] arguments) {
        int exitCode = 0;
        try {
            Options options = new Options(game, arguments);
            if (options.help) {
                System.out.print(Options.usage(game.profile()));
            } else {
                play(game, options);
            }
        } catch (ShellError e) {
            report(e.getMessage());
            exitCode = e.exitCode;
        }
        System.exit(exitCode);
    }

    /** One line on stderr. */
    public static void report(String message) {
        System.err.println("play: " + message);
    }

    private static void play(Game game, Options options) {
        Script script = options.script == null ? null : new Script(options.script);
        try (Home home = new Home(options, game.profile().name())) {
            prepareStandIn(options);
            Size size = surfaceSize(game, options);
            Host.openSurface(size.width(), size.height(), script == null);
            GameRun run = new GameRun(game, new Handset(game.profile(), options, size, home));
            if (script == null) {
                WindowLoop.play(run);
                return;
            }
            try (run) {
                script.play(run);
            }
        }
    }

    private static void prepareStandIn(Options options) {
        if (options.script != null || options.seed != null) {
            Host.simulateTime(options.seed == null ? 0 : options.seed);
        }
        if (options.log) {
            Host.showLog();
        }
    }

    private static Size surfaceSize(Game game, Options options) {
        if (options.size != null) {
            return options.size;
        }
        return options.script != null ? game.profile().scriptSize()
                                      : game.windowSize(Host.displaySize());
    }
}
