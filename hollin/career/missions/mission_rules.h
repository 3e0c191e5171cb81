// Which missions are open, what they pay, and the match that each of them is.
#pragma once

/// The first success, the 2nd to 5th, the 6th to 10th, and every later one.
inline constexpr int kRewardTiers = 4;

bool isMissionCleared(int mission);
bool isMissionOpen(int mission);
/// The one after the highest that has been cleared.
int nextMission();
/// In G points.
int missionReward(int mission, int tier);

/// Counts the attempt, pays for a success, and saves. Answers the reward.
int settleMission(int mission, bool accomplished);
/// Fills the match's set-up, the pre-match choices and the pause menu's record.
void setUpMission(int mission);
