// The natives of shell.Host for sound.

#include <SDL.h>
#include <SDL_mixer.h>
#include <jni.h>

#include <vector>

#include "desktop/native/java_text.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

/// Both are kept until the process ends.
std::vector<Mix_Chunk*> g_effects;
// Null until music is first played, and again after a failed load.
Mix_Music* g_music = nullptr;

// Clamped before scaling, so 50 gives 64 of SDL_mixer's 128 and anything above 100 gives 128.
int mixerVolume(int percent) {
    return SDL_clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_shell_Host_openAudio(JNIEnv*, jclass) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        return JNI_FALSE;
    }
    Mix_AllocateChannels(kChannels);
    return JNI_TRUE;
}

// The result is an index into g_effects. Nothing is ever removed from there, so it stays valid; -1
// reports a failed load.
JNIEXPORT jint Java_shell_Host_loadEffect(JNIEnv* env, jclass, jstring path) {
    Mix_Chunk* effect = Mix_LoadWAV(desktop::fromJava(env, path).c_str());
    if (effect == nullptr) {
        return -1;
    }
    g_effects.push_back(effect);
    return static_cast<jint>(g_effects.size() - 1);
}

// `effect` must be an index from loadEffect, not its -1. The volume belongs to the chunk, so it
// also changes for copies of the effect that are still playing. With all 16 channels busy, the
// effect is not played.
JNIEXPORT void Java_shell_Host_playEffect(JNIEnv*, jclass, jint effect, jboolean loop,
                                          jint volume) {
    Mix_VolumeChunk(g_effects[effect], mixerVolume(volume));
    Mix_PlayChannel(kAnyChannel, g_effects[effect], loop ? kForever : 0);
}

// One effect may sound on several channels at once, so the search goes on after a match.
JNIEXPORT void Java_shell_Host_stopEffect(JNIEnv*, jclass, jint effect) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_GetChunk(channel) == g_effects[effect]) {
            Mix_HaltChannel(channel);
        }
    }
}

JNIEXPORT void Java_shell_Host_pauseEffects(JNIEnv*, jclass, jboolean paused) {
    (paused ? Mix_Pause : Mix_Resume)(kAnyChannel);
}

JNIEXPORT jboolean Java_shell_Host_playMusic(JNIEnv* env, jclass, jstring path, jboolean loop,
                                             jint volume) {
    // Freeing also stops the old piece, and does nothing for null.
    Mix_FreeMusic(g_music);
    g_music = Mix_LoadMUS(desktop::fromJava(env, path).c_str());
    Mix_VolumeMusic(mixerVolume(volume));
    // Mix_PlayMusic counts plays, so 1 is once, whereas Mix_PlayChannel counts repeats and needs
    // 0.
    return g_music != nullptr && Mix_PlayMusic(g_music, loop ? kForever : 1) == 0;
}

JNIEXPORT void Java_shell_Host_stopMusic(JNIEnv*, jclass) {
    Mix_HaltMusic();
}

JNIEXPORT void Java_shell_Host_pauseMusic(JNIEnv*, jclass, jboolean paused) {
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // extern "C"
