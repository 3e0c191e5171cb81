package com.morvanta.ksr;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.HashMap;
import java.util.Map;
import java.util.Properties;
import shell.Home;
import shell.Shell;

/** Typed values in the home folder, as a properties file with lines like "STARS_0_0=Integer 3". */
record StoreFile(Home home, String name) {
    boolean exists() {
        return Files.exists(path());
    }

    /** Null, after a report, when the file cannot be read or is damaged. */
    Map<String, Object> read() {
        Properties lines = new Properties();
        Map<String, Object> values = new HashMap<>();
        try (InputStream in = Files.newInputStream(path())) {
            lines.load(in);
            lines.forEach((key, text) -> values.put((String) key, parse((String) text)));
            return values;
        } catch (IOException | IllegalArgumentException e) {
            Shell.report("cannot read " + path() + ": " + e.getMessage());
            return null;
        }
    }

    boolean write(Map<String, Object> values) {
        Properties lines = new Properties();
        values.forEach(
                (key, value) -> lines.put(key, value.getClass().getSimpleName() + " " + value));
        ByteArrayOutputStream content = new ByteArrayOutputStream();
        try {
            lines.store(content, null);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        return home.write(name, content.toByteArray());
    }

    /** Saves a damaged file from being overwritten: its owner may be able to repair it. */
    void setAside() {
        Path aside = path().resolveSibling(name + ".damaged");
        try {
            Files.move(path(), aside, StandardCopyOption.REPLACE_EXISTING);
            Shell.report("kept it as " + aside);
        } catch (IOException e) {
            Shell.report("cannot keep it as " + aside);
        }
    }

    private Path path() {
        return home.folder().resolve(name);
    }

    private static Object parse(String text) {
        String[] typeAndValue = text.split(" ", 2);
        return switch (typeAndValue.length == 2 ? typeAndValue[0] : "") {
            case "Boolean" -> Boolean.valueOf(typeAndValue[1]);
            case "Integer" -> Integer.valueOf(typeAndValue[1]);
            case "Float" -> Float.valueOf(typeAndValue[1]);
            case "String" -> typeAndValue[1];
            default -> throw new IllegalArgumentException("a value has no type");
        };
    }
}
