package com.morvanta.ksr;

import java.util.HashMap;
import java.util.Map;
import shell.Handset;
import shell.Trace;

/** The key-value store. A key that is missing, or holds another type, reads as that type's zero. */
final class KsrPreferences {
    private final Trace trace;
    private final StoreFile file;
    private final Map<String, Object> values = new HashMap<>();
    private boolean unsaved;

    KsrPreferences(Handset handset) {
        trace = handset.trace;
        file = new StoreFile(handset.home, "preferences.properties");
        Map<String, Object> stored = file.exists() ? file.read() : Map.of();
        if (stored != null) {
            values.putAll(stored);
        } else {
            file.setAside();
        }
    }

    public boolean getBooleanForKey(String key) {
        return values.get(key) instanceof Boolean value && value;
    }

    public int getIntForKey(String key) {
        return values.get(key) instanceof Integer value ? value : 0;
    }

    public float getFloatForKey(String key) {
        return values.get(key) instanceof Float value ? value : 0;
    }

    public String getStringForKey(String key) {
        return values.get(key) instanceof String value ? value : "";
    }

    public void setBooleanforKey(String key, boolean value, boolean commit) {
        set("setBooleanforKey", key, value, commit);
    }

    public void setIntforKey(String key, int value, boolean commit) {
        set("setIntforKey", key, value, commit);
    }

    public void setFloatforKey(String key, float value, boolean commit) {
        set("setFloatforKey", key, value, commit);
    }

    public void setStringforKey(String key, String value, boolean commit) {
        set("setStringforKey", key, value, commit);
    }

    public void savePreferences() {
        trace.call("savePreferences");
        save();
    }

    Map<String, Object> all() {
        return Map.copyOf(values);
    }

    /** Takes the other values for all but the kept keys, and answers whether they were saved. */
    boolean replaceWith(Map<String, Object> others, String[] keptKeys) {
        Map<String, Object> merged = new HashMap<>(others);
        for (String key : keptKeys) {
            merged.compute(key, (same, other) -> values.get(key));
        }
        if (!file.write(merged)) {
            return false;
        }
        values.clear();
        values.putAll(merged);
        unsaved = false;
        return true;
    }

    private void set(String method, String key, Object value, boolean commit) {
        trace.call(method, key, value, commit);
        unsaved |= !value.equals(values.put(key, value));
        if (commit) {
            save();
        }
    }

    private void save() {
        if (unsaved && file.write(values)) {
            unsaved = false;
        }
    }
}
