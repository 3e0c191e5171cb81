package com.morvanta.ksr;

import java.nio.ByteBuffer;

/** The library's main entry points; ksr/engine/host/natives.h describes them. */
final class KsrRenderer {
    static final int TOUCH_UP = 0;
    static final int TOUCH_DOWN = 1;
    static final int TOUCH_MOVE = 2;

    private KsrRenderer() {}

    static native void nativeInit(Object loader, Object sound, Object prefs, Object save,
            Object analytics, Object video, Object scorer, Object unused, int language);
    static native void nativeResize(int width, int height, boolean noHd);
    static native void nativeTick(long milliseconds);
    static native void nativeRender();
    static native void nativeTouchAdd(int slot, int kind, float x, float y);
    static native void nativeTouchProcess();
    static native void nativePause();
    static native void nativeResume();
    static native void nativeDestroy();
    static native boolean nativeBackPressed();
    static native boolean nativeMenuPressed();
    static native void nativeDrawFps(int framesPerSecond);
    static native long nativeCpuIndex();
    static native ByteBuffer allocDirect(int size);
    static native void freeDirect(ByteBuffer buffer);
    static native void videoBannerFinished();
    static native void nativePlaybackFinished(int handle);
}
