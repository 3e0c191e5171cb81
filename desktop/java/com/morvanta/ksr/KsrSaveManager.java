package com.morvanta.ksr;

import java.util.Map;
import java.util.concurrent.Executor;
import shell.Handset;
import shell.Trace;

/** The backup of the preferences: a second file beside them. */
final class KsrSaveManager {
    private final Trace trace;
    private final StoreFile file;
    private final KsrPreferences preferences;
    private final Executor betweenFrames;

    KsrSaveManager(Handset handset, KsrPreferences preferences, Executor betweenFrames) {
        trace = handset.trace;
        file = new StoreFile(handset.home, "backup.properties");
        this.preferences = preferences;
        this.betweenFrames = betweenFrames;
    }

    static native void restoreSuccess();
    static native void restoreBroken();

    public boolean isSaveAvailable() {
        return file.exists();
    }

    public void backup() {
        trace.call("backup");
        file.write(preferences.all());
    }

    public void restore(String[] keptKeys) {
        trace.call("restore", (Object) keptKeys);
        Map<String, Object> saved = file.read();
        boolean restored =
                saved != null && !saved.isEmpty() && preferences.replaceWith(saved, keptKeys);
        betweenFrames.execute(
                restored ? KsrSaveManager::restoreSuccess : KsrSaveManager::restoreBroken);
    }
}
