// What some handsets need done differently when they play clips.
#pragma once

#include <string>
#include <string_view>

struct PhoneQuirks {
    bool limitedPlayer = false;  ///< It cannot vibrate while it plays several channels.
    bool stopBeforeReserve = false;
    bool keepClipOnSuspend = false;
    bool destroyClipOnSuspend = false;
    bool lowVolume = false;  ///< Its quiet volumes cannot be heard.
};

/// Empty when the handset does not say.
std::string phoneModel();
PhoneQuirks quirksOfPhone(std::string_view model);
bool cannotLoopContinuously(std::string_view model);
