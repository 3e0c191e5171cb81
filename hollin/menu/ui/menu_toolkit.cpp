// The toolkit's keys, number texts and button shake.
#include "hollin/menu/ui/menu_toolkit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hollin/gamesys/maths/random_range.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/text/characters.h"

namespace {

// The tables below have one row for each direction from SHAKE_LEFT to SHAKE_DOWN. SHAKE_NONE is -1
// and must not index them, hence the tests before each use.
constexpr int kShakeSteps = 2;
/// By direction, then by step.
constexpr int KEYMAP_ANI_X[][kShakeSteps] = {{-2, 2}, {2, -2}, {0, 0}, {0, 0}};
constexpr int KEYMAP_ANI_Y[][kShakeSteps] = {{0, 0}, {0, 0}, {-2, 2}, {2, -2}};

}  // namespace

// Other keys come back unchanged, arrows included, so mapping a key twice gives the same result.
GsVKey CScMenuUtility::KeyMap(GsVKey key) {
    switch (key) {
        case GSVK_2:
            return GSVK_UP;
        case GSVK_4:
            return GSVK_LEFT;
        case GSVK_5:
            return GSVK_SELECT;
        case GSVK_6:
            return GSVK_RIGHT;
        case GSVK_8:
            return GSVK_DOWN;
        default:
            return key;
    }
}

std::string CScMenuUtility::itoa2(int number) {
    return std::to_string(number);
}

// Zero counts as positive: 5, 0 and -3 give "+5", "+0" and "-3".
std::string CScMenuUtility::itoa(int number) {
    return number < 0 ? itoa2(number) : '+' + itoa2(number);
}

std::string CScMenuUtility::MakePriceWord(int thousands) {
    return itoa2(thousands) + 'K';
}

// Turns bytes round, not letters, so it suits one-byte text only. A negative length does nothing.
void CScMenuUtility::reversestr(char* text, int length) {
    std::reverse(text, text + std::max(length, 0));
}

// Writes all 15 bytes, at most 14 of them from the name and the rest zero, so `out` needs that
// much room and ends up terminated.
void CScMenuUtility::NameCopy(char* out, const char* name) {
    std::array<char, kNameBytes> copy{};
    std::copy_n(name, wholeCharacterBytes(name, kNameBytes - 1), copy.begin());
    std::copy(copy.begin(), copy.end(), out);
}

int CScMenuUtility::GenerateRandomValue(int lowest, int highest) {
    // Without the leading colons the method would call itself.
    return ::GenerateRandomValue(lowest, highest);
}

void CScMenuUtility::startShake(ShakeDirection direction) {
    m_shakeDirection = direction;
    m_shakeStarting = true;
    m_shakeStep = 0;
}

// The first call after startShake only clears the flag, so that step 0 is not passed before it has
// been drawn. The following calls go to step 1 and then end the shake. A button drawn before the
// first call clears the flag itself.
void CScMenuUtility::NextVibe() {
    if (m_shakeStarting) {
        m_shakeStarting = false;
    } else if (m_shakeDirection != SHAKE_NONE && ++m_shakeStep == kShakeSteps) {
        m_shakeDirection = SHAKE_NONE;
    }
}

void CScMenuUtility::VibeButton(int* x, int* y) {
    m_shakeStarting = false;
    if (m_shakeDirection != SHAKE_NONE) {
        *x += KEYMAP_ANI_X[m_shakeDirection][m_shakeStep];
        *y += KEYMAP_ANI_Y[m_shakeDirection][m_shakeStep];
    }
}

TGXRECT CScMenuUtility::shaken(TGXRECT rect) {
    int dx = 0;
    int dy = 0;
    VibeButton(&dx, &dy);
    return movedBy(rect, dx, dy);
}

TGXRECT CScMenuUtility::VibeButton(TGXRECT rect) {
    const int now = CScProtocol::instance().m_screenAnimation;
    // The exchange stores the current count and compares the previous one, so a second rectangle
    // at the same count comes back unmoved. Before the first call nothing is stored, which equals
    // no count.
    return std::exchange(m_lastShakenAt, now) == now ? rect : shaken(rect);
}
