package com.morvanta.ksr;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;
import shell.Audio;
import shell.Handset;
import shell.Trace;

/** Effects by the ids under which they were loaded, and music by its file name. */
final class KsrSoundManager {
    private static final int EFFECT_VOLUME = 100;
    private static final int MUSIC_VOLUME = 70;

    private final Audio audio;
    private final Trace trace;
    private final Map<Integer, String> effects = new HashMap<>();
    private final Set<String> playingLoops = new HashSet<>();
    private final Set<String> pausedLoops = new HashSet<>();

    KsrSoundManager(Handset handset) {
        audio = handset.audio;
        trace = handset.trace;
    }

    public void loadSound(String path, int id) {
        trace.call("loadSound", path, id);
        effects.put(id, path);
        audio.loadEffect(path);
    }

    public void playSoundLooped(int id, boolean loop) {
        trace.call("playSoundLooped", id, loop);
        String effect = effects.get(id);
        if (effect == null) {
            return;
        }
        if (loop) {
            startLoop(effect);
        } else {
            audio.playEffect(effect, false, EFFECT_VOLUME);
        }
    }

    /** Stops the effect wherever it plays; the mode makes no difference here. */
    public void stopSound(int id, int mode) {
        trace.call("stopSound", id, mode);
        String effect = effects.get(id);
        if (effect != null) {
            playingLoops.remove(effect);
            pausedLoops.remove(effect);
            audio.stopEffect(effect);
        }
    }

    public void stopAllSounds() {
        trace.call("stopAllSounds");
        playingLoops.clear();
        pausedLoops.clear();
        audio.stopEffects();
    }

    public void playMusic(String path) {
        trace.call("playMusic", path);
        audio.playMusic(path, true, MUSIC_VOLUME);
    }

    public void stopMusic() {
        trace.call("stopMusic");
        audio.stopMusic();
    }

    /** The application has left the screen: everything is silent. */
    public void suspend() {
        trace.call("suspend");
        audio.pauseEffects(true);
        audio.pauseMusic(true);
    }

    public void resume() {
        trace.call("resume");
        audio.pauseEffects(false);
        audio.pauseMusic(false);
    }

    /** The game's pause screen silences the loops. The music and its buttons' clicks go on. */
    public void pause() {
        trace.call("pause");
        playingLoops.forEach(audio::stopEffect);
        pausedLoops.addAll(playingLoops);
        playingLoops.clear();
    }

    public void unpause() {
        trace.call("unpause");
        pausedLoops.forEach(this::startLoop);
        pausedLoops.clear();
    }

    private void startLoop(String effect) {
        if (playingLoops.add(effect)) {
            audio.playEffect(effect, true, EFFECT_VOLUME);
        }
    }
}
