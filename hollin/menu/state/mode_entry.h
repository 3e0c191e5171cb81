// How the main menu starts a game mode, and the questions that it asks on the way.
#pragma once

#include "hollin/menu/ui/message_box.h"

/// The list's first entry. The others have the numbers of their `MenuMode`.
inline constexpr int kLastModeAgain = 0;

/// Enters the mode, or first asks whether its saved career is to be continued.
void chooseMode(int entry);
/// True when it has opened the offer, which is made only once.
bool offerTutorial();
/// Pays for a finished tutorial, once.
void rewardTutorial();
/// For any box that is answered while the main menu shows.
void answerMainMenuBox(BoxAnswer answer);
