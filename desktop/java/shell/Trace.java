package shell;

import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.Deque;
import java.util.stream.Collectors;

/** During a script, a line on stdout for each call from the library that does something. */
public final class Trace {
    private final boolean enabled;
    private final Deque<String> unmatched = new ArrayDeque<>();

    Trace(boolean enabled) {
        this.enabled = enabled;
    }

    /** Writes, for example, {@code 1234 setIntforKey("SCORE_0_0", 5200, true)}. */
    public void call(String method, Object... arguments) {
        if (enabled) {
            String line = Host.elapsedMilliseconds() + " " + method + "(" + join(arguments) + ")";
            System.out.println(line);
            unmatched.add(line);
        }
    }

    /** Looks through the lines since the last match, and forgets those that it has seen. */
    boolean consumeUpTo(String text) {
        while (!unmatched.isEmpty()) {
            if (unmatched.remove().contains(text)) {
                return true;
            }
        }
        return false;
    }

    private static String join(Object[] values) {
        return Arrays.stream(values).map(Trace::show).collect(Collectors.joining(", "));
    }

    private static String show(Object value) {
        if (value instanceof Object[] values) {
            return "[" + join(values) + "]";
        }
        return value instanceof String text ? '"' + text.replace("\n", "\\n") + '"' : "" + value;
    }
}
