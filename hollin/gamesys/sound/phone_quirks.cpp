/*
 * Reads the handset's model name and matches it against fixed lists to find its quirks. An empty
 * or unlisted name matches nothing and leaves each quirk false.
 */
#include "hollin/gamesys/sound/phone_quirks.h"

#include <algorithm>
#include <initializer_list>

#include "hollin/platform/mc/kernel.h"

namespace {

constexpr int kModelNameSize = 32;

/// A name that ends in '*' stands for all that begin so.
bool isOneOf(std::string_view model, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [model](std::string_view name) {
        // Without a '*', `find` gives `npos` and both names are compared whole. For "SCH-W5*" the
        // stem is 6, so SCH-W510 is cut to SCH-W5 and matches.
        const size_t stem = name.find('*');
        return model.substr(0, stem) == name.substr(0, stem);
    });
}

}  // namespace

std::string phoneModel() {
    // The extra zeroed byte keeps a name of full length terminated.
    char model[kModelNameSize + 1] = {};
    return MC_knlGetSystemProperty("PHONEMODEL", model, kModelNameSize) < 0 ? "" : model;
}

PhoneQuirks quirksOfPhone(std::string_view model) {
    PhoneQuirks quirks;
    quirks.limitedPlayer = isOneOf(model, {"SCH-B590", "KTF-T1000", "KTF-T1500"});
    quirks.stopBeforeReserve = isOneOf(
        model, {"PT-S*", "PH-S*", "IM-R*", "SCH-B510", "SCH-C210", "KTF-X6500", "LG-KU9100"});
    quirks.keepClipOnSuspend = isOneOf(model, {"SPH-V6900"});
    quirks.destroyClipOnSuspend = isOneOf(model, {"SCH-W420", "SCH-W5*", "SCH-W7*", "EV-W250"});
    quirks.lowVolume = isOneOf(model, {"LG-LU1400", "CANU701D", "CANU801EX", "CANU-F1100"});
    return quirks;
}

bool cannotLoopContinuously(std::string_view model) {
    return isOneOf(model, {"PT*", "PH*", "EV*", "IM*"});
}
