#pragma once

class CScGameState;

/// Places ball and footballers for the current step, whose `TutorialCommand` may name a scene.
void setTutorialScene(CScGameState& match, int command);
