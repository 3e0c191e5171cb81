// The touch areas of the soft keys along the bottom of the screen.
#pragma once

/// Back at the left, and select at the right.
void addCornerKeyTouch(bool back, bool select);
/// The key '#'.
void addCentreKeyTouch();
