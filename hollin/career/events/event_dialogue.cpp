// Lines and choices: how they are paged, typed out, drawn and answered.

#include <algorithm>

#include "hollin/career/events/event_layout.h"
#include "hollin/career/events/event_manager.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/font/bitmap_font.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace EventArt;

constexpr std::string_view kNameToken = "MY PLAYER";
constexpr size_t kLongestLine = 999;
// The array's size includes the terminator, hence the 1 taken off: a colour code is 8 bytes long.
constexpr int kColourCodeBytes = sizeof "!cRRGGBB" - 1;

TGXRECT textBox() {
    return MenuLayout(RES_PZX_MYL_MAIN, FRAME_DIALOGUE).box(DIALOGUE_TEXT);
}

/// Of a letter, or of a colour code.
int bytesAt(const std::string& text, size_t place) {
    // The last page is one byte longer than its text, so typing steps once past the end, and this
    // lets it arrive there.
    if (place >= text.size()) {
        return 1;
    }
    // Only the lower-case code is taken as one unit; other markup is stepped through letter by
    // letter.
    if (text.compare(place, 2, "!c") == 0) {
        return kColourCodeBytes;
    }
    // A byte from 0x80 up begins a letter of two bytes. The place given must therefore be the
    // start of a letter, not its second byte.
    return static_cast<uint8_t>(text[place]) >= 0x80 ? 2 : 1;
}

// Without a font the width is 0.
int drawnWidth(const char* letter) {
    int width = 0;
    if (const CGxBFont* font = CGsGraphics::instance().GetFont()) {
        font->CalcDrawSize(letter, CGxBFont::kWholeText, &width, nullptr, CGxBFont::kNoWrap, false,
                           true);
    }
    return width;
}

}  // namespace

// The first token in the text is replaced, and later ones stay as they are. The name comes from
// the My League save in both modes.
std::string CScEventMgr::withPlayerName(std::string text) {
    if (const size_t place = text.find(kNameToken); place != std::string::npos) {
        text.replace(place, kNameToken.size(), CScSaveMgr::instance().m_myLeague.player.name.str());
    }
    return text;
}

// My League's dialogue is spread over two tables with one run of ids: the id kSecondDialogueId
// itself is row 0 of the second.
std::string CScEventMgr::dialogue(int id) const {
    const bool second = !m_season && id >= kSecondDialogueId;
    const std::string text = second ? menuString(RES_STR_EVENT_SCENARIO_2, id - kSecondDialogueId)
                                    : menuString(m_tables.dialogue, id);
    return text.substr(0, kLongestLine);
}

// Lays the text out without drawing it and cuts the page in its third line, leaving room for the
// page marker. With width 300, two-byte letters 12 wide and spacing 1, a line takes 23 letters;
// the third reaches 240 at its 19th, so the page ends after 65 letters, or 130 bytes.
int CScEventMgr::GetCharEnd(const std::string& text, int start, int width, int spacing) {
    constexpr int kFullLines = 2;
    constexpr int kRoomForMarker = 60;
    const int narrow = drawnWidth("!");
    const int wide = drawnWidth("\xB0\xA1");  // 가
    const int length = static_cast<int>(text.size());
    int lines = 0;
    int used = 0;
    for (int place = start; place < length;) {
        const int bytes = bytesAt(text, place);
        place += bytes;
        // A colour code uses bytes of the page but no width.
        if (bytes == kColourCodeBytes) {
            continue;
        }
        const int letter = bytes == 1 ? narrow : wide;
        if (used + letter > width) {
            ++lines;
            used = 0;
        }
        used += spacing + letter;
        if (used == width) {
            ++lines;
            used = 0;
        }
        // Text that ends exactly here is not cut, as the next page would be empty.
        if (lines >= kFullLines && used >= width - kRoomForMarker && place < length) {
            return place - start;
        }
    }
    // The extra byte is how keyLine recognises the last page: its end lies beyond the text's size,
    // while that of a cut page lies within it.
    return length - start + 1;
}

// While skipping, nothing is stored and true lets the script run on; otherwise false stops it
// until a key is pressed. An unlisted portrait leaves the previous speaker's name in place.
bool CScEventMgr::showLine(Side speaker, int id) {
    if (m_skipping) {
        return true;
    }
    if (const int group = speaker == NOBODY ? NOBODY : speakerOf(m_portraits[speaker].shown);
        group != NOBODY) {
        m_speakerGroup = group;
    }
    m_line = {true, withPlayerName(dialogue(id)), speaker};
    startPage(0);
    return false;
}

// The page is measured from m_line.text, so the text must be set before this is called.
void CScEventMgr::startPage(int start) {
    m_line.pageStart = start;
    m_line.pageLength = GetCharEnd(m_line.text, start, textBox().w, kLetterSpacing);
    m_line.typed = 0;
}

void CScEventMgr::Key(GsVKey key) {
    key = CScMenuUtility::KeyMap(key);
    if (key == GSVK_BACK) {
        // Back is handled before the readiness test, so a line can be skipped even during the
        // input delay.
        if (m_line.shown) {
            m_skipping = true;
            GetNextStat();
        }
    } else if (CScProtocol::instance().m_screenAnimation < kReady) {
        // Other keys pressed during the delay are dropped, not kept for later.
        return;
    } else if (m_line.shown && key == GSVK_SELECT) {
        keyLine();
    } else if (isChoosing()) {
        keyChoice(key);
    }
}

// The first press completes a page still being typed, the next one moves on. In a text of 200
// bytes cut at 130, the first page leads to startPage(130); the second is 71 long, and 130 + 71 =
// 201 exceeds 200, so the script continues.
void CScEventMgr::keyLine() {
    const int next = m_line.pageStart + m_line.typed;
    if (m_line.typed < m_line.pageLength) {
        m_line.typed = m_line.pageLength;
    } else if (next > static_cast<int>(m_line.text.size())) {
        GetNextStat();
    } else {
        startPage(next);
    }
}

void CScEventMgr::keyChoice(GsVKey key) {
    const int count = static_cast<int>(m_choice.texts.size());
    const int touched = CBBGTouchMgr::instance().takeTouchedItem();
    int& selected = m_choice.selected;
    // No selection means the rows are still appearing. Select then reveals them all and marks the
    // first, without choosing it.
    if (selected == Choice::kNone) {
        if (key == GSVK_SELECT) {
            m_choice.revealed = count;
            selected = 0;
        }
    } else if (touched >= 0 && touched < count && touched != selected) {
        // Touching another row only marks it; touching the marked row confirms it.
        selected = touched;
    } else if (key == GSVK_SELECT || touched == selected) {
        // Each choice has its own pair of follow-up columns: the third starts 4 after the first.
        // This must be worked out before m_choice is reset, since selected refers into it and
        // would then be kNone.
        const int followUpColumn = kFollowUpColumn + 2 * selected;
        m_choice = {};
        if (endScript(followUpColumn)) {
            GetNextStat();
        }
    } else if (key == GSVK_UP || key == GSVK_DOWN) {
        // Moving up from the first row hands -1 to Mod. It has to come back as the last row,
        // because -1 itself is kNone.
        selected = Mod(selected + (key == GSVK_DOWN ? 1 : -1), count);
    }
}

void CScEventMgr::DrawWord() {
    constexpr int kLettersPerFrame = 2;
    constexpr int kTextAboveBottom = 50;
    constexpr int kLineSpacing = 5;
    constexpr int kLineSpacingAfterwards = 3;
    for (int letter = 0; letter < kLettersPerFrame; ++letter) {
        // Typing advances by whole letters or colour codes, so the substring drawn below does not
        // end in the middle of one. The minimum stops it at the page's end.
        m_line.typed =
            std::min(m_line.typed + bytesAt(m_line.text, m_line.pageStart + m_line.typed),
                     m_line.pageLength);
    }
    const TGXRECT box = makeRect(textBox().x, menuHeight() - kTextAboveBottom - menuCentre().y,
                                 textBox().w, textBox().h);
    if (CGxBFont* font = CGsGraphics::instance().GetFont()) {
        font->SetHSpace(kLetterSpacing);
        font->SetVSpace(kLineSpacing);
        CScMenuUtility::drawMarkup(m_line.text.substr(m_line.pageStart, m_line.typed).c_str(), box,
                                   kPixelWhite);
        // The font is shared, so its line spacing is put back for whatever is drawn next.
        font->SetVSpace(kLineSpacingAfterwards);
    }
    // The marker waits until the page is fully typed, and sits at the lower right corner of the
    // text box.
    if (m_line.typed == m_line.pageLength) {
        CScMenuUtility::DrawBoundLeftUpFrame(movedBy(box, box.w, box.h), FRAME_PAGE_MARKER,
                                             RES_PZX_MYL_MAIN);
    }
}

// Rows appear one at a time. The timer must exceed 5, so each further row comes after six
// drawings: of three choices, the second shows from the 7th and the third from the 13th.
void CScEventMgr::drawChoices() {
    constexpr int kRevealPeriod = 5;
    constexpr int kPanelAboveCentre = 5;
    constexpr int kFirstRowAboveBottom = 150;
    constexpr int kRowStep = 48;
    constexpr int kRowHeight = 46;
    const MenuSprites sprites(RES_PZX_MYL_MAIN);
    const int count = static_cast<int>(m_choice.texts.size());
    sprites.drawAt(FRAME_CHOICE_PANEL, 0, -kPanelAboveCentre);
    for (int choice = 0; choice < m_choice.revealed; ++choice) {
        const int y = menuHeight() - kFirstRowAboveBottom + kRowStep * choice - menuCentre().y;
        const TGXRECT row = makeRect(textBox().x, y, textBox().w, kRowHeight);
        sprites.drawAt(FRAME_CHOICE_ROW, 0, y);
        if (choice == m_choice.selected) {
            sprites.drawAt(FRAME_CHOICE_CURSOR, 0, y);
        }
        CScMenuUtility::DrawWordCenter(m_choice.texts[choice].c_str(), row, kPixelWhite);
        // Rows are registered from the top down, the order in which keyChoice reads a touched
        // number as a choice. The areas are in screen coordinates, while the drawing is relative
        // to the menu centre.
        CBBGTouchMgr::instance().AddTouchRect(toScreen(row));
    }
    if (m_choice.revealed < count && ++m_choice.revealTimer > kRevealPeriod) {
        m_choice.revealTimer = 0;
        ++m_choice.revealed;
    }
    // The cursor comes only when every row is there; until then keyChoice treats Select as a wish
    // to see them all.
    if (m_choice.revealed == count && m_choice.selected == Choice::kNone) {
        m_choice.selected = 0;
    }
}
