// What the player does in a level is counted in the saved progress, and earns achievements.
#pragma once

void countCandiesUnited();
void countSockUsed();
void countCandyLost();
void countBubblePopped();
void countSpiderBusted();
/// One finger move, however many ropes it cut.
void countCuttingMove(int ropesCutAtOnce);
/// This count is the level's own, and is not saved.
void reportMouthClosed(int mouthClosedCount);
