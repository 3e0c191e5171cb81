#include "hollin/gamesys/shared/pre_match_area.h"

#include <cstring>
#include <type_traits>

void PreMatchArea::reset() {
    static_assert(std::is_trivially_copyable_v<PreMatchArea>);
    const int8_t keptMode = mode;
    std::memset(static_cast<void*>(this), kNotChosen, sizeof *this);
    mode = keptMode;
}
