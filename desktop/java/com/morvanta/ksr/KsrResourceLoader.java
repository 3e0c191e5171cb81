package com.morvanta.ksr;

import java.nio.ByteBuffer;
import java.util.concurrent.Executor;
import shell.Handset;

/** Data files, and leaving the application. Banners and web pages are only traced. */
final class KsrResourceLoader {
    private final Handset handset;
    private final Executor betweenFrames;

    KsrResourceLoader(Handset handset, Executor betweenFrames) {
        this.handset = handset;
        this.betweenFrames = betweenFrames;
    }

    static native void imageLoaded(int texture, ByteBuffer pixels, int width, int height);
    static native String getLocalized(String key);

    /** Null when there is no such file. */
    public byte[] loadData(String path) {
        return handset.data.read(path);
    }

    public void showBanner() {
        handset.trace.call("showBanner");
    }

    public void hideBanner() {
        handset.trace.call("hideBanner");
    }

    public void showVideoBanner() {
        handset.trace.call("showVideoBanner");
        betweenFrames.execute(KsrRenderer::videoBannerFinished);
    }

    public void exitApp() {
        handset.trace.call("exitApp");
        handset.requestExit();
    }

    public void loadUrl(String url) {
        handset.trace.call("loadUrl", url);
    }
}
