package com.torvane.lattix;

import java.io.File;
import java.io.IOException;
import java.nio.file.Path;

import shell.ShellError;

/** The stand-in of the game's server, a program of its own that lives as long as the game. */
final class OnlineServer {
    private static final String PROGRAM = "hollin-online-server";
    private static final String PORT = "32046";
    private static final String BACKUP = "online_backup.sav";

    private boolean wanted;
    private Process process;

    boolean takeOption(String option) {
        if (!option.equals("--online")) {
            return false;
        }
        wanted = true;
        return true;
    }

    void start(Path home) {
        if (!wanted) {
            return;
        }
        File program = new File(System.getProperty("java.library.path"), PROGRAM);
        String backup = home.resolve(BACKUP).toString();
        try {
            process = new ProcessBuilder(program.getPath(), "--port", PORT, "--backup", backup)
                    .inheritIO().start();
        } catch (IOException e) {
            throw new ShellError("--online: cannot start " + program + " (" + e.getMessage()
                    + "); build it with ./play, or drop the option");
        }
        Runtime.getRuntime().addShutdownHook(new Thread(this::stop));
    }

    /** The network is there with the option, even when the server could not take its port. */
    boolean networkAvailable() {
        return wanted;
    }

    void stop() {
        if (process != null) {
            process.destroy();
            process = null;
        }
    }
}
