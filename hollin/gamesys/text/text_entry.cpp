/*
 * Keeps a short CP949 text while it is typed, asking the handset's input method what each key
 * makes. HandleInput applies the maximum length around HandleInputSub, which passes the key to the
 * handler for confirming or for the current mode. Finished bytes are committed together with the
 * size of each letter, so that whole letters can be deleted later. The shown text is the committed
 * one plus whatever is still being composed, and settle and showComposing rebuild it after a
 * change.
 */
#include "hollin/gamesys/text/text_entry.h"

#include <algorithm>
#include <cstring>

#include "hollin/gamesys/text/characters.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/platform/mc/input_method.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

// Not a letter key, so the first letter typed after Initial does not try to finish an earlier one.
constexpr int32_t kNoLastKey = -1;
/// Makes the handset give up what it is composing.
constexpr int32_t kFlushKey = -99;

constexpr size_t kMostCommittedBytes = 67;
/// Beyond this length keys are ignored.
constexpr size_t kLongestTypedText = 61;
constexpr size_t kSyllableSize = 2;
constexpr uint32_t kFramesPerBlink = 5;

/// What the handset's input method makes of a key.
struct Composition {
    std::string finished;
    std::string composing;

    bool finishedTwoSyllables() const { return finished.size() >= 2 * kSyllableSize; }
};

// Passes one key to the handset and copies out both results. The key is narrowed to a signed byte,
// which the flush key of -99 still fits.
Composition askHandset(int32_t eventType, int32_t key) {
    constexpr int kBufferSize = 8;
    char finished[kBufferSize] = {};
    char composing[kBufferSize] = {};
    int finishedCount = 0;
    int composingCount = 0;
    MC_imHandleInput(static_cast<int8_t>(key), eventType, finished, &finishedCount, composing,
                     &composingCount);
    // The lengths come from the buffers, not from the reported counts, and strnlen stops at 8
    // bytes even if there is no terminator.
    return {{finished, strnlen(finished, kBufferSize)},
            {composing, strnlen(composing, kBufferSize)}};
}

bool isDigitKey(int32_t key) {
    return key >= '0' && key <= '9';
}

bool isLetterKey(int32_t key) {
    return key >= '1' && key <= '9';
}

bool isConfirmKey(int32_t key) {
    return key == MC_KEY_SELECT || key == MC_KEY_RIGHT;
}

/// Whether `text` ends in a lone consonant or in one of the dots that vowels are typed from.
bool endsInPartOfSyllable(std::string_view text) {
    // Needs at least two bytes of text. The caller ensures that: a maximum of 1 or more with an
    // excess of 1 or 2 makes 2 or more.
    if (text.back() == ':' || text.back() == '.') {
        return true;
    }
    const std::string_view last = text.substr(text.size() - kSyllableSize);
    return (last >= "ㄱ"_ko && last <= "ㅎ"_ko) || last == "·"_ko || last == "‥"_ko;
}

}  // namespace

CGsAutomata::CGsAutomata(uint8_t maxLength) {
    // Initial sets the maximum length to 0, so the real one has to follow it.
    Initial();
    SetMaxLength(maxLength);
}

void CGsAutomata::Initial() {
    // SetCurrentMode refuses modes from this count on. The upper bound keeps its index inside
    // m_modeCodes.
    m_modeCount = std::min(MC_imGetSurpportModeCount(), kModeCount);
    const char* modes = MC_imGetSupportedModes();
    // With /S listed and /L not, the codes of upper and lower case trade places. Digits and Korean
    // keep 2 and 3.
    const bool lowerCaseFirst = std::strstr(modes, "/S") && !std::strstr(modes, "/L");
    m_modeCodes = lowerCaseFirst ? std::array{1, 0, 2, 3} : std::array{0, 1, 2, 3};
    // Has to follow the two assignments above, since SetCurrentMode reads the mode count and the
    // codes.
    SetCurrentMode(GS_KEY_MODE_DIGITS, false, false);

    m_enabled = true;
    m_maxLength = 0;
    m_lastKey = kNoLastKey;
    m_committed.clear();
    m_letterSizes.clear();
    settle();
}

void CGsAutomata::SetMaxLength(int bytes) {
    m_maxLength = std::clamp(bytes, 0, kLargestMaxLength);
}

void CGsAutomata::settle() {
    m_shown = m_committed;
    m_settled = true;
}

void CGsAutomata::showComposing(const std::string& bytes) {
    m_shown = m_committed + bytes;
    m_settled = false;
}

void CGsAutomata::SetText(const char* text) {
    if (!m_enabled || text == nullptr || *text == '\0') {
        return;
    }
    const std::string letters = text;  // It may be this entry's own text.
    DeleteTextAll();
    // The length is tested before each letter. With a maximum of 5 and four bytes committed, a
    // two-byte letter still goes in and makes 6.
    for (const char* next = letters.c_str(); *next != '\0' && GetTextLength() < m_maxLength;) {
        const int size = characterSize(next);
        AddLetter(next, static_cast<uint8_t>(size));
        next += size;
    }
    settle();
}

void CGsAutomata::AddLetter(const char* bytes, uint8_t size) {
    // An empty result adds no entry to m_letterSizes. An entry of 0 would make a later deletion
    // remove nothing.
    const size_t length = strnlen(bytes, size);
    if (length > 0 && m_committed.size() + length <= kMostCommittedBytes) {
        m_committed.append(bytes, length);
        m_letterSizes.push_back(static_cast<uint8_t>(length));
    }
}

void CGsAutomata::AutoCompletion(const char* finished) {
    const size_t length = std::strlen(finished);
    // Two syllables are entered separately so that DeleteLastLetter can take them back one at a
    // time.
    if (length >= 2 * kSyllableSize) {
        AddLetter(finished, kSyllableSize);
        AddLetter(finished + kSyllableSize, kSyllableSize);
    } else {
        AddLetter(finished, static_cast<uint8_t>(length));
    }
}

void CGsAutomata::DeleteLastLetter() {
    if (!m_settled) {
        // The flush takes the composition out of the handset, and dropping its result is what
        // deletes the letter. If Korean mode gives back two syllables, the first is kept and the
        // second is dropped.
        const Composition pending = askHandset(kKeyPressEvent, kFlushKey);
        if (m_mode == GS_KEY_MODE_KOREAN && pending.finishedTwoSyllables()) {
            AddLetter(pending.finished.c_str(), kSyllableSize);
        }
    } else if (!m_letterSizes.empty()) {
        m_committed.resize(m_committed.size() - m_letterSizes.back());
        m_letterSizes.pop_back();
    }
    settle();
}

void CGsAutomata::DeleteTextAll() {
    // This ends because a round either settles a composition, leaving both texts equal, or removes
    // one committed letter.
    while (!m_shown.empty() || !m_committed.empty()) {
        DeleteLastLetter();
    }
}

void CGsAutomata::CutOffString() {
    // Whole letters go, so the result may be shorter than the maximum: three syllables, 6 bytes,
    // under a maximum of 5 are cut to 4.
    while (static_cast<int>(m_shown.size()) > m_maxLength) {
        DeleteLastLetter();
    }
}

bool CGsAutomata::HandleInput(int32_t eventType, int32_t key) {
    if (m_maxLength < 1 || !m_enabled) {
        return false;
    }
    const bool used = HandleInputSub(eventType, key);
    // This also runs after a key that was not used, so a text that SetMaxLength left too long is
    // normally shortened by the next key of any kind.
    if (!mayStillCombine(key)) {
        CutOffString();
    }
    return used;
}

/// What hangs over the maximum is left there while the next key may join it to the last syllable.
bool CGsAutomata::mayStillCombine(int32_t key) const {
    // With a maximum of 10, a shown text of 11 or 12 bytes may wait, but one of 13 is cut at once.
    const int excess = static_cast<int>(m_shown.size()) - m_maxLength;
    return !isConfirmKey(key) && m_mode == GS_KEY_MODE_KOREAN && (excess == 1 || excess == 2) &&
           endsInPartOfSyllable(m_shown);
}

bool CGsAutomata::HandleInputSub(int32_t eventType, int32_t key) {
    const bool isPadKey = isDigitKey(key) || key == MC_KEY_STAR || key == MC_KEY_HASH;
    // A text of 61 bytes still takes a key. From 62 on even the confirm keys are ignored.
    if (m_shown.size() > kLongestTypedText || !(isPadKey || isConfirmKey(key))) {
        return false;
    }
    bool used = true;
    if (isConfirmKey(key)) {
        confirm(eventType, key);
    } else if (m_mode == GS_KEY_MODE_KOREAN) {
        typeKorean(eventType, key);
    } else {
        used = m_mode == GS_KEY_MODE_DIGITS ? typeDigit(eventType, key) : typeLatin(eventType, key);
    }
    // Confirm keys are remembered too, so the next Latin letter starts afresh instead of finishing
    // one that is already committed.
    if (used) {
        m_lastKey = key;
    }
    return used;
}

void CGsAutomata::confirm(int32_t eventType, int32_t key) {
    const Composition pending = askHandset(eventType, kFlushKey);
    if (m_mode != GS_KEY_MODE_DIGITS) {
        AutoCompletion(pending.finished.c_str());
    }
    // The blank is added only if the flush gave nothing, and never at the start of an empty text.
    if (key == MC_KEY_RIGHT && pending.finished.empty() && !m_committed.empty()) {
        AddLetter(" ", 1);
    }
    settle();
}

bool CGsAutomata::typeDigit(int32_t eventType, int32_t key) {
    if (!isDigitKey(key)) {
        return false;
    }
    AddLetter(askHandset(eventType, key).finished.c_str(), 1);
    settle();
    return true;
}

void CGsAutomata::typeKorean(int32_t eventType, int32_t key) {
    // One key can finish a syllable and begin another. The finished part must be committed first,
    // because showComposing appends to the committed text.
    const Composition typed = askHandset(eventType, key);
    AutoCompletion(typed.finished.c_str());
    showComposing(typed.composing);
}

bool CGsAutomata::typeLatin(int32_t eventType, int32_t key) {
    if (!isLetterKey(key)) {
        return false;
    }
    // The same key again cycles through its letters; another one finishes the letter in hand.
    if (isLetterKey(m_lastKey) && m_lastKey != key) {
        AddLetter(askHandset(eventType, key).finished.c_str(), 1);
    }
    // An empty composition is fine here: substr then gives an empty string, and just the committed
    // text shows.
    showComposing(askHandset(eventType, key).composing.substr(0, 1));
    return true;
}

void CGsAutomata::SetCurrentMode(EnumGsKeyMode mode, bool commitFirst, bool force) {
    if (mode < 0 || mode >= m_modeCount || (mode == m_mode && !force)) {
        return;
    }
    // The flush has to reach the handset while it is still in the old mode, and AutoCompletion has
    // to come before settle, which rebuilds the shown text. Without commitFirst the letter in hand
    // disappears from view.
    if (commitFirst && m_mode != GS_KEY_MODE_DIGITS) {
        AutoCompletion(askHandset(kKeyPressEvent, kFlushKey).finished.c_str());
    }
    settle();
    m_mode = mode;
    MC_imSetCurrentMode(m_modeCodes[mode]);
}

void CGsAutomata::SetCurrentModeNext() {
    stepMode(1);
}

void CGsAutomata::SetCurrentModePre() {
    // One step back is three steps forward among four modes: from code 0, (0 + 3) % 4 gives 3
    // without a negative remainder.
    stepMode(kModeCount - 1);
}

/// The modes follow each other in the order of the handset's own numbers.
void CGsAutomata::stepMode(int step) {
    // The step is taken on the handset's code and then mapped back. With codes 1, 0, 2, 3, upper
    // case has code 1, so the next code is 2, which is digits.
    const int code = (m_modeCodes[m_mode] + step) % kModeCount;
    const auto mode = std::find(m_modeCodes.begin(), m_modeCodes.end(), code) - m_modeCodes.begin();
    SetCurrentMode(static_cast<EnumGsKeyMode>(mode), true, false);
}

const char* CGsAutomata::GetCurrentModeString() const {
    static constexpr const char* kLabels[kModeCount] = {"A", "a", "1", "가"_ko};
    return kLabels[m_mode];
}

bool CGsAutomata::IsCursorDrawFrame() {
    // The count goes up before the division, so frames 5 to 9 show the cursor and 10 to 14 hide
    // it. The counter stands still while the entry is disabled.
    return m_enabled && (++s_uiFrameCnt / kFramesPerBlink & 1) != 0;
}

void CGsAutomata::DrawText(int x, int y, CGxBFont* font, uint32_t color, bool cursor,
                           EnumGsAlign align, int wrapWidth) {
    const std::string text = cursor && IsCursorDrawFrame() ? m_shown + '|' : m_shown;
    if (text.empty() || font == nullptr) {
        return;
    }
    int width = 0;
    // Measures the text without the cursor, so that centred or right-aligned text does not shift
    // as the cursor blinks.
    font->CalcDrawSize(m_shown.c_str(), CGxBFont::kWholeText, &width, nullptr, wrapWidth, false,
                       true);
    const int height = font->GetFontHeight();
    x -= (align & GS_ALIGN_CENTER) ? width / 2 : (align & GS_ALIGN_RIGHT) ? width : 0;
    y -= (align & GS_ALIGN_MIDDLE) ? height / 2 : (align & GS_ALIGN_BOTTOM) ? height : 0;
    font->SetColor(color);
    font->DrawText(text.c_str(), CGxBFont::kWholeText, x, y, wrapWidth, false, true);
}

void CGsAutomata::DrawInputMode(int x, int y, CGxBFont* font, uint32_t color,
                                const char* prefix) const {
    constexpr int kNarrowLabelIndent = 3;
    // Clears the lowest bit of each RGB565 channel, so that the shift halves the channels without
    // spilling into a neighbour: 0xFFFF becomes 0x7BEF. The shadow is drawn in that colour, one
    // pixel right and down, before the label covers it.
    constexpr uint32_t kHalvingMask = 0xF7DE;
    if (font == nullptr) {
        return;
    }
    char label[64] = {};
    MC_knlSprintk(label, "%s%s", prefix ? prefix : "", GetCurrentModeString());
    x += m_mode == GS_KEY_MODE_KOREAN ? 0 : kNarrowLabelIndent;
    font->SetColor((color & kHalvingMask) >> 1);
    font->DrawText(label, CGxBFont::kWholeText, x + 1, y + 1, CGxBFont::kNoWrap, false, true);
    font->SetColor(color);
    font->DrawText(label, CGxBFont::kWholeText, x, y, CGxBFont::kNoWrap, false, true);
}
