package shell;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/** The game's assets: the folder given with --data, then the samples. */
public final class DataFiles {
    private final List<Path> folders = new ArrayList<>();
    private final Set<String> reported = new HashSet<>();

    DataFiles(Path override, String game) {
        if (override != null) {
            folders.add(override);
        }
        folders.add(Path.of(System.getProperty("shell.samples"), game));
    }

    /** Null when the file is missing or its name is refused; each such name is reported once. */
    public Path find(String name) {
        if (!staysInside(name)) {
            reportOnce(name, "refused the data file name \"%s\": it leads out of the data folder");
            return null;
        }
        for (Path folder : folders) {
            if (Files.isRegularFile(folder.resolve(name))) {
                return folder.resolve(name);
            }
        }
        reportOnce(name, "missing data file \"%s\"");
        return null;
    }

    /** The whole file, or null. */
    public byte[] read(String name) {
        Path file = find(name);
        try {
            return file == null ? null : Files.readAllBytes(file);
        } catch (IOException e) {
            reportOnce(name, "cannot read the data file \"%s\"");
            return null;
        }
    }

    void reportOnce(String name, String format) {
        if (reported.add(name)) {
            Shell.report(format.formatted(name));
        }
    }

    private static boolean staysInside(String name) {
        try {
            return name != null && !Path.of(name).isAbsolute()
                    && !List.of(name.split("/")).contains("..");
        } catch (InvalidPathException e) {
            return false;
        }
    }
}
