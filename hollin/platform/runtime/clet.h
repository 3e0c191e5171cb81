// The life cycle of the application, turned into events for its frame.
#pragma once

#include "hollin/platform/runtime/app_frame.h"

// The game defines these two: they are all that the runtime knows of it.
void GxCreateGlobalHeap();
/// The new application frame, which the runtime then owns, or null.
CGcxFrame* GxCreateFrameT1();

/// Creates the frame and sends it the start event. Returns 0 when there is no frame.
int startClet();
void destroyClet();
int pauseClet();
int resumeClet();
void paintClet();
