package shell;

/** Ends the program with one line on stderr. */
public final class ShellError extends RuntimeException {
    private static final long serialVersionUID = 1;

    static final int RUN_FAILED = 1;
    static final int BAD_INPUT = 2;

    final int exitCode;

    /** For a bad option, script line or folder. */
    public ShellError(String message) {
        this(message, BAD_INPUT);
    }

    ShellError(String message, int exitCode) {
        super(message);
        this.exitCode = exitCode;
    }

    ShellError at(String place) {
        return new ShellError(place + ": " + getMessage(), exitCode);
    }
}
