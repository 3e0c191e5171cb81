package shell;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line. A field is null when its option was not given. */
final class Options {
    private static final List<String> LANGUAGES = List.of("en", "ru", "de", "fr");
    private static final Pattern SIZE = Pattern.compile("([0-9]{1,4})x([0-9]{1,4})");
    private static final int SMALLEST_SIDE = 16;
    private static final int LARGEST_SIDE = 4096;

    private static final String USAGE = """
        usage: ./play %s [options]

          --data DIR       game data, looked up before the samples
          --home DIR       saves and preferences (default: under $XDG_DATA_HOME)
          --size WxH       size of the surface
          --language LANG  en, ru, de or fr
          --seed N         start the clock and the random numbers from N, so that a run repeats
          --log            the library's log on stderr
          --script FILE    play a script off screen in simulated time (see docs/scripts.md)
          --help           this text

        """;

    Path data;
    Path home;
    Path script;
    Size size;
    Integer seed;
    String language = "en";
    boolean log;
    boolean help;

    Options(Game game, String[] arguments) {
        Iterator<String> words = List.of(arguments).iterator();
        while (words.hasNext()) {
            String option = words.next();
            switch (option) {
                case "--data" -> data = parseFolder(value(option, words));
                case "--home" -> home = Path.of(value(option, words));
                case "--script" -> script = Path.of(value(option, words));
                case "--size" -> size = parseSize(value(option, words));
                case "--seed" -> seed = parseSeed(value(option, words));
                case "--language" -> language = parseLanguage(value(option, words));
                case "--log" -> log = true;
                case "--help", "-h" -> help = true;
                default -> {
                    if (!game.takeOption(option)) {
                        throw new ShellError("unknown option " + option + "; --help lists them");
                    }
                }
            }
        }
        if (size != null) {
            game.checkSize(size);
        }
    }

    static String usage(Game.Profile profile) {
        return USAGE.formatted(profile.name()) + profile.help();
    }

    private static String value(String option, Iterator<String> words) {
        String value = words.hasNext() ? words.next() : "";
        if (value.isEmpty()) {
            throw new ShellError(option + " needs a value; --help tells which");
        }
        return value;
    }

    private static Path parseFolder(String text) {
        if (!Files.isDirectory(Path.of(text))) {
            throw new ShellError("--data " + text + ": no such folder");
        }
        return Path.of(text);
    }

    private static Size parseSize(String text) {
        Matcher sides = SIZE.matcher(text);
        if (sides.matches()) {
            int width = Integer.parseInt(sides.group(1));
            int height = Integer.parseInt(sides.group(2));
            if (Math.min(width, height) >= SMALLEST_SIDE
                    && Math.max(width, height) <= LARGEST_SIDE) {
                return new Size(width, height);
            }
        }
        throw new ShellError("--size %s: give WIDTHxHEIGHT, each from %d to %d"
                .formatted(text, SMALLEST_SIDE, LARGEST_SIDE));
    }

    private static int parseSeed(String text) {
        try {
            return Integer.parseUnsignedInt(text);
        } catch (NumberFormatException e) {
            throw new ShellError("--seed " + text + ": give a number from 0 to 4294967295");
        }
    }

    private static String parseLanguage(String text) {
        if (!LANGUAGES.contains(text)) {
            throw new ShellError("--language " + text + ": give " + String.join(", ", LANGUAGES));
        }
        return text;
    }
}
