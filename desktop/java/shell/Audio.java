package shell;

import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/** Effects and one tune at a time, by data file name. Volumes run from 0 to 100. */
public final class Audio {
    private static final int NO_SOUND = -1;
    private static final String UNPLAYABLE = "cannot play the sound file \"%s\"";

    private final DataFiles data;
    private final boolean audible;
    private final Map<String, Integer> effects = new HashMap<>();

    Audio(DataFiles data, boolean wanted) {
        this.data = data;
        audible = wanted && Host.openAudio();
        if (wanted && !audible) {
            Shell.report("no sound device; playing in silence");
        }
    }

    /** Optional: an effect is otherwise loaded when it is first played. */
    public void loadEffect(String name) {
        effects.computeIfAbsent(name, this::decode);
    }

    public void playEffect(String name, boolean loop, int volume) {
        loadEffect(name);
        if (effects.get(name) != NO_SOUND) {
            Host.playEffect(effects.get(name), loop, volume);
        }
    }

    public void stopEffect(String name) {
        if (effects.getOrDefault(name, NO_SOUND) != NO_SOUND) {
            Host.stopEffect(effects.get(name));
        }
    }

    public void stopEffects() {
        effects.keySet().forEach(this::stopEffect);
    }

    public void pauseEffects(boolean paused) {
        if (audible) {
            Host.pauseEffects(paused);
        }
    }

    public void playMusic(String name, boolean loop, int volume) {
        Path file = data.find(name);
        if (audible && file != null && !Host.playMusic(file.toString(), loop, volume)) {
            data.reportOnce(name, UNPLAYABLE);
        }
    }

    public void stopMusic() {
        if (audible) {
            Host.stopMusic();
        }
    }

    public void pauseMusic(boolean paused) {
        if (audible) {
            Host.pauseMusic(paused);
        }
    }

    private int decode(String name) {
        Path file = data.find(name);
        if (!audible || file == null) {
            return NO_SOUND;
        }
        int effect = Host.loadEffect(file.toString());
        if (effect == NO_SOUND) {
            data.reportOnce(name, UNPLAYABLE);
        }
        return effect;
    }
}
