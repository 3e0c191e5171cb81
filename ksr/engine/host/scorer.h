// Achievements and leaderboards. A shell need not offer this service; the calls then do nothing.
#pragma once

#include <jni.h>

class NSString;

void initScorerMgrJni(jobject service);

class Scorer {
public:
    static void postAchievementName(NSString* id);
    static void postLeaderboardResultforLaderboardIdlowestValFirstforGameCenter(
        int result, int leaderboardId, bool lowestValueFirst);
    static void activateScorerUIAtProfile();
};
