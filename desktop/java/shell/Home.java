package shell;

import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Comparator;
import java.util.stream.Stream;

/** The application's private folder, for saves and preferences. */
public final class Home implements AutoCloseable {
    private final Path folder;
    private final boolean temporary;

    Home(Options options, String game) {
        temporary = options.home == null && options.script != null;
        Path wanted = options.home != null ? options.home : userFolder(game);
        try {
            folder = temporary ? Files.createTempDirectory(game + "-home-")
                               : Files.createDirectories(wanted.toAbsolutePath()).toRealPath();
        } catch (IOException e) {
            throw unusable(wanted);
        }
        if (!Files.isWritable(folder)) {
            throw unusable(wanted);
        }
    }

    /** Absolute. */
    public Path folder() {
        return folder;
    }

    /** Replaces a file in one step. A failure is reported and leaves the old file whole. */
    public boolean write(String name, byte[] content) {
        Path fresh = folder.resolve(name + ".new");
        try {
            try (FileOutputStream out = new FileOutputStream(fresh.toFile())) {
                out.write(content);
                out.getFD().sync();
            }
            Files.move(fresh, folder.resolve(name), StandardCopyOption.ATOMIC_MOVE);
            return true;
        } catch (IOException e) {
            Shell.report("cannot write " + folder.resolve(name) + ": " + e.getMessage());
            return false;
        }
    }

    @Override
    public void close() {
        if (!temporary) {
            return;
        }
        try (Stream<Path> files = Files.walk(folder)) {
            files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
        } catch (IOException e) {
            Shell.report("cannot remove " + folder);
        }
    }

    private static Path userFolder(String game) {
        String base = System.getenv().getOrDefault("XDG_DATA_HOME", "");
        if (base.isEmpty()) {
            base = System.getenv().getOrDefault("HOME", System.getProperty("user.home"))
                    + "/.local/share";
        }
        return Path.of(base, "handset-games", game);
    }

    private static ShellError unusable(Path folder) {
        return new ShellError("cannot keep saves in " + folder + "; give another with --home");
    }
}
