package shell;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Locale;
import java.util.Set;
import java.util.function.Consumer;

/** A script file, read and checked whole before the game starts. */
final class Script {
    private record Step(String place, Consumer<ScriptPlayer> action) {}

    private final List<Step> steps = new ArrayList<>();
    private final Set<Path> beingRead = new HashSet<>();

    Script(Path file) {
        read(file, "--script");
    }

    /** A game that exits ends its script, except that a later "until" still has to match. */
    void play(GameRun run) {
        ScriptPlayer player = new ScriptPlayer(run);
        for (Step step : steps) {
            try {
                step.action().accept(player);
            } catch (ShellError e) {
                throw e.at(step.place());
            }
        }
    }

    static int number(String word, String expected) {
        try {
            return Integer.parseInt(word);
        } catch (NumberFormatException e) {
            throw new ShellError("expected " + expected + ", not \"" + word + "\"");
        }
    }

    private void read(Path file, String namedAt) {
        List<String> lines;
        Path identity;
        try {
            lines = Files.readAllLines(file);
            identity = file.toRealPath();
        } catch (IOException e) {
            throw new ShellError("cannot read the script " + file).at(namedAt);
        }
        if (!beingRead.add(identity)) {
            throw new ShellError(file + " includes itself").at(namedAt);
        }
        for (int i = 0; i < lines.size(); i++) {
            readLine(lines.get(i), file, file + ":" + (i + 1));
        }
        beingRead.remove(identity);
    }

    private void readLine(String line, Path file, String place) {
        String[] words = splitFirstWord(line.replaceFirst("#.*", "").strip());
        if (words[0].equals("include") && !words[1].isEmpty()) {
            read(file.resolveSibling(words[1]), place);
        } else if (!words[0].isEmpty()) {
            try {
                steps.add(new Step(place, parse(words[0], words[1])));
            } catch (ShellError e) {
                throw e.at(place);
            }
        }
    }

    private static Consumer<ScriptPlayer> parse(String command, String rest) {
        switch (command) {
            case "wait": {
                int duration = milliseconds(rest);
                return player -> player.waitFor(duration);
            }
            case "until": {
                String[] words = splitFirstWord(rest);
                int limit = milliseconds(words[0]);
                String text = required(words[1], "the text to wait for");
                return player -> player.waitForTrace(text, limit);
            }
            case "down", "move", "up": {
                Game.Touch touch = Game.Touch.valueOf(command.toUpperCase(Locale.ROOT));
                int[] point = point(rest);
                return player -> player.touch(touch, point[0], point[1]);
            }
            case "tap": {
                int[] point = point(rest);
                return player -> player.tap(point[0], point[1]);
            }
            case "key": {
                HandsetKey key = HandsetKey.parse(rest);
                return player -> player.click(key);
            }
            case "keydown", "keyup": {
                HandsetKey key = HandsetKey.parse(rest);
                return player -> player.key(key, command.equals("keydown"));
            }
            case "type":
                return player -> player.type(rest);
            case "pause", "resume":
                if (!rest.isEmpty()) {
                    throw new ShellError("expected nothing after " + command);
                }
                return command.equals("pause") ? ScriptPlayer::pause : ScriptPlayer::resume;
            case "screenshot": {
                Path picture = Path.of(required(rest, "the name of a PNG file"));
                return player -> player.screenshot(picture);
            }
            case "include":
                throw new ShellError("expected the name of a script");
            default:
                throw new ShellError("unknown command \"" + command + "\"; see docs/scripts.md");
        }
    }

    /** Always two parts, either of which may be empty. */
    private static String[] splitFirstWord(String text) {
        String[] words = text.split("\\s+", 2);
        return words.length == 2 ? words : new String[] {text, ""};
    }

    private static String required(String text, String expected) {
        if (text.isEmpty()) {
            throw new ShellError("expected " + expected);
        }
        return text;
    }

    private static int milliseconds(String word) {
        int value = number(word, "milliseconds");
        if (value < 0) {
            throw new ShellError("expected milliseconds, not \"" + word + "\"");
        }
        return value;
    }

    private static int[] point(String text) {
        String[] words = splitFirstWord(text);
        return new int[] {number(words[0], "an x coordinate"), number(words[1], "a y coordinate")};
    }
}
