/*
 * Forwards achievements and leaderboard results to a Java service.
 */
#include "ksr/engine/host/scorer.h"

#include "ksr/engine/host/java_service.h"

namespace {

JavaService scorer;

}  // namespace

void initScorerMgrJni(jobject service) {
    scorer.attach(service);
}

void Scorer::postAchievementName(NSString* id) {
    scorer.call("postAchievement", "(Ljava/lang/String;)V", id);
}

void Scorer::postLeaderboardResultforLaderboardIdlowestValFirstforGameCenter(
    int result, int leaderboardId, bool /*lowestValueFirst*/) {
    // Java wants the leaderboard first and the result second, the reverse of the parameters here.
    // Both are ints, so the signature would not reveal a swap.
    scorer.call("gamePlayEnded", "(II)V", leaderboardId, result);
}

void Scorer::activateScorerUIAtProfile() {
    scorer.call("activateScorerUI", "()V");
}
