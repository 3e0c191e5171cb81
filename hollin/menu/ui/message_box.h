// Every question, notice, result picture and text entry of the menus is a message box. A screen
// opens one with a purpose, hands it the keys while it is open, and acts on the answer:
//
//     firstBox().show(Purpose::BUY_QUESTION, MSGBOX_YESNO, "!CWould you like to buy?");
//     ...
//     if (firstBox().isOpen()) {
//         if (const std::optional<BoxAnswer> answer = firstBox().feed(key)) { ... }
//         return;
//     }
#pragma once

#include <optional>
#include <string>

#include "hollin/gamesys/input/keymap.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/menu/ui/box_kinds.h"
#include "hollin/menu/ui/box_purposes.h"
#include "hollin/platform/runtime/geometry.h"

class MenuLayout;
struct ButtonPair;

enum BoxLayer : int {
    BOX_LAYER_FIRST = 0,
    BOX_LAYER_SECOND = 1,  ///< Covers the first, and takes the keys before it.
};

struct BoxAnswer {
    int purpose = 0;
    int result = MSGBOX_RESULT_NONE;

    bool yes() const { return result == MSGBOX_RESULT_YES; }
};

/// One layer, which holds one box at a time.
class CScPopUpMgr {
public:
    static constexpr size_t kLongestText = 511;

    explicit CScPopUpMgr(BoxLayer layer) : m_layer(layer) {}

    /// Replaces the layer's box. The text is markup; null keeps the last one.
    void MessageBox(int kind, const char* text);
    /// These two fill in the text's first "%d", or its first "%s".
    void MessageBox(int kind, const char* text, int number);
    void MessageBox(int kind, const char* text, const char* word);
    /// Stores the purpose, and opens the box with any form of `MessageBox`.
    template <class... Filling>
    void show(int purpose, int kind, const char* text = nullptr, Filling... filling) {
        setPurpose(purpose);
        MessageBox(kind, text, filling...);
    }

    /// Every frame while the box is open, also without a key.
    void MessageBoxKey(int key);
    /// Closes the box.
    int GetResult();
    /// `MessageBoxKey`; and once that has brought an answer, `GetResult`.
    std::optional<BoxAnswer> feed(int key);
    /// Also the box's clock, and what registers its touch areas.
    void MessageBoxDraw();

    bool isOpen() const { return m_open; }
    /// Stays set after the box has closed.
    bool isAnswered() const { return m_answered; }
    int purpose() const;
    void setPurpose(int purpose);
    int kind() const { return m_kind; }
    const std::string& text() const { return m_text; }
    /// The choice under the cursor.
    int cursor() const { return m_choices.item(); }
    /// In screen coordinates.
    TGXRECT rect() const { return m_rect; }

    void SetRect(int x, int y, int w, int h) { m_rect = makeRect(x, y, w, h); }
    /// The lines that a text is reckoned to take, from its bytes alone.
    static int GetJump(const char* text);
    /// The measure by which a text gets the wide box. The last of several lines does not count.
    static int GetMaxLength(const char* text);
    static int GetCharHexToInt(const char* two);
    void NET_WORK_STAT_EVENT();

    void DrawFSWord() const;
    /// An arrow in `arrow` and the size of the change in `number`.
    static void DrawResultBox(TGXRECT arrow, TGXRECT number, int change);
    /// Appends an ability's value before and after the upgrade.
    static void PLAYER_UP_STRING_MAKER(std::string& out, int row);

private:
    /// The draws in which the box grows, and takes no keys.
    static constexpr int kOpeningDraws = 3;

    bool hasTwoButtons() const;
    void mountChoices();
    void placeTextBox(const char* text);
    /// False for a kind that has no picture.
    bool placePicture();
    void prepareKind();
    void prepareTextEntry();
    void showNotice(int index);

    void applyKey(int key);
    void moveCursor(int key);
    void keyTwoButtons(int key);
    void keyNotice(int key);
    void keySkillList(int key);
    void keyPlayerUpgrade(int key);
    void keyRankingEntry(int key);
    void keyNameEntry(int key);
    void trainSkill();

    void drawKind();
    void drawTextPanel(int extraHeight = 0) const;
    void drawOkButton() const;
    void drawTwoButtons(const ButtonPair& look);
    void drawButton(const ButtonPair& look, int choice, TGXRECT place) const;
    void drawItemChoice();
    void drawMissionRetry();
    void drawRankingEntry();
    void drawNameEntry() const;
    void drawNotice() const;
    void drawNetWait() const;
    void drawSkillList();
    void drawSkill(TGXRECT place, int skill) const;
    void drawPlayerUpgrade();
    void drawPicture();
    /// Lets the item areas that are registered next stand for the choices.
    void mountTouch();
    /// Makes the first touch boxes of the layout those areas.
    void offerChoices(const MenuLayout& layout, int count);

    BoxLayer m_layer = BOX_LAYER_FIRST;
    CGsKeymap m_choices;
    CGsKeymap m_scroll;
    std::string m_text;
    int m_openCounter = 0;  ///< Draws since the opening.
    int m_result = 0;
    TGXPOINT m_textCorner;  ///< Centre-relative. The text reaches as far to the right.
    int m_kind = MSGBOX_OK;
    TGXRECT m_rect;
    bool m_answered = false;
    bool m_open = false;
};

class CScPopUp : public CGsSingleton<CScPopUp> {
public:
    CScPopUpMgr m_first{BOX_LAYER_FIRST};
    CScPopUpMgr m_second{BOX_LAYER_SECOND};
};

inline CScPopUpMgr& firstBox() {
    return CScPopUp::instance().m_first;
}

inline CScPopUpMgr& secondBox() {
    return CScPopUp::instance().m_second;
}
