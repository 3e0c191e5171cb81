package com.morvanta.ksr;

import java.util.concurrent.Executor;
import shell.Trace;

/** The services that the desktop lacks. They are only traced. */
final class OutsideServices {
    private OutsideServices() {}

    record Analytics(Trace trace) {
        public void logEvent(String event) {
            trace.call("logEvent", event);
        }

        public void logEventwithLavelParameter(String event, String name, String value) {
            trace.call("logEventwithLavelParameter", event, name, value);
        }
    }

    /** Every video is over by the next frame. */
    record Video(Trace trace, Executor betweenFrames) {
        public void playVideo(String name, int handle) {
            trace.call("playVideo", name, handle);
            betweenFrames.execute(() -> KsrRenderer.nativePlaybackFinished(handle));
        }
    }

    record Scorer(Trace trace) {
        public void postAchievement(String id) {
            trace.call("postAchievement", id);
        }

        public void gamePlayEnded(int leaderboard, int result) {
            trace.call("gamePlayEnded", leaderboard, result);
        }

        public void activateScorerUI() {
            trace.call("activateScorerUI");
        }
    }
}
