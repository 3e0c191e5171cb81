// A short text that is being typed. The handset composes letters from key-pad keys; on this
// platform it composes none, so the text comes whole through `SetText`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hollin/gamesys/singleton.h"
#include "hollin/gamesys/text/align.h"

class CGxBFont;

enum EnumGsKeyMode : int32_t {
    GS_KEY_MODE_UPPER = 0,
    GS_KEY_MODE_LOWER = 1,
    GS_KEY_MODE_DIGITS = 2,
    GS_KEY_MODE_KOREAN = 3,
};

class CGsAutomata : public CGsSingleton<CGsAutomata> {
public:
    static constexpr int kLargestMaxLength = 64;
    /// The event type that screens give to `HandleInput`.
    static constexpr int32_t kKeyPressEvent = 2;

    explicit CGsAutomata(uint8_t maxLength);
    virtual ~CGsAutomata() = default;

    /// Empty, enabled, in digit mode, and with a maximum length of 0.
    void Initial();

    /// While disabled it takes no key and no `SetText`, and shows no cursor.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    /// In bytes. A longer text stays until `CutOffString` or the next key.
    void SetMaxLength(int bytes);
    int GetMaxLength() const { return m_maxLength; }

    /// The committed letters. The pointer is good until the text changes.
    const char* GetText() const { return m_committed.c_str(); }
    int GetTextLength() const { return static_cast<int>(m_committed.size()); }
    /// With the letter that is being composed.
    const char* GetShownText() const { return m_shown.c_str(); }

    /// An empty text changes nothing. A two-byte letter may pass the maximum by one byte.
    void SetText(const char* text);
    /// Commits up to `size` bytes as one letter, unless the entry is full.
    void AddLetter(const char* bytes, uint8_t size);
    /// Commits what the handset has finished: one letter, or two syllables.
    void AutoCompletion(const char* finished);
    /// Drops the letter being composed, or else the last committed one.
    void DeleteLastLetter();
    void DeleteTextAll();
    void CutOffString();

    /// Whether the key was used. Select commits; right commits, or else adds a blank.
    bool HandleInput(int32_t eventType, int32_t key);
    /// The same, without regard for the maximum length.
    bool HandleInputSub(int32_t eventType, int32_t key);

    void SetCurrentMode(EnumGsKeyMode mode, bool commitFirst, bool force);
    void SetCurrentModeNext();
    void SetCurrentModePre();
    EnumGsKeyMode GetCurrentMode() const { return m_mode; }
    const char* GetCurrentModeString() const;

    /// Counts a drawn frame, and tells whether the blinking cursor shows in it.
    bool IsCursorDrawFrame();
    /// A `wrapWidth` of 0 keeps the text on one line.
    void DrawText(int x, int y, CGxBFont* font, uint32_t color, bool cursor, EnumGsAlign align,
                  int wrapWidth);
    /// `prefix` may be null.
    void DrawInputMode(int x, int y, CGxBFont* font, uint32_t color, const char* prefix) const;

    static inline uint32_t s_uiFrameCnt = 0;

private:
    static constexpr int kModeCount = 4;

    void stepMode(int step);
    void confirm(int32_t eventType, int32_t key);
    bool typeDigit(int32_t eventType, int32_t key);
    void typeKorean(int32_t eventType, int32_t key);
    bool typeLatin(int32_t eventType, int32_t key);
    bool mayStillCombine(int32_t key) const;
    void settle();
    void showComposing(const std::string& bytes);

    bool m_enabled = false;
    int m_maxLength = 0;
    int m_modeCount = 0;
    int32_t m_lastKey = 0;
    EnumGsKeyMode m_mode = GS_KEY_MODE_UPPER;
    std::array<int, kModeCount> m_modeCodes{};  ///< The handset's own number for each mode.
    std::string m_shown;
    std::string m_committed;
    std::vector<uint8_t> m_letterSizes;  ///< They add up to the committed text's length.
    bool m_settled = false;              ///< No letter is being composed.
};
