// The shared resource manager, as the screens that wait for it use it.
#pragma once

#include <initializer_list>

class ResourceMgrDelegate;

inline constexpr float kFullyLoaded = 100;

/// Replaces the queue by what is missing of these packs, to be loaded over the coming ticks.
void startLoadingPacks(std::initializer_list<const int*> packs, ResourceMgrDelegate* listener);
/// For a listener that is about to go.
void stopReportingTo(const ResourceMgrDelegate* listener);
float percentLoaded();
