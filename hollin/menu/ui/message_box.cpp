// Opening, sizing and closing a message box.
#include "hollin/menu/ui/message_box.h"

#include <algorithm>
#include <string_view>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/text/characters.h"
#include "hollin/menu/layout/choice_box_layout.h"
#include "hollin/menu/layout/notice_layout.h"
#include "hollin/menu/layout/result_box_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

constexpr std::string_view kLineEnd = "!N";
constexpr int kLongestUnwrappedLine = 48;
// Texts that measure less than this get the narrow box.
constexpr int kLeastWideMeasure = 33;

constexpr int kWideBox = 370;
constexpr int kNarrowBox = 270;
constexpr int kTextMargin = 20;
// Two lines make a box 70 + 2 * 12 = 94 high.
constexpr int kHeightWithoutText = 70;
constexpr int kHeightOfLine = 12;
constexpr int kTextRise = 10;
constexpr int kTextEntryLines = 3;

constexpr int kNetWaitTickMs = 333;
constexpr int kNetWaitOpenCounter = 5;

// Ties a box kind to the sprite frame that is drawn for it, whose layout box then gives the size
// in place of the text.
struct Picture {
    int kind = 0;
    eResHandle package = RES_PZX_MYL_MAIN;
    int frame = 0;
    int openingBox = 0;  ///< What the box grows to.
};

// A kind without a row here gets a box sized by its text. Rows that leave out the last value open
// to box 0.
constexpr Picture kPictures[] = {
    {MSGBOX_GUIDE, RES_PZX_MYL_MAIN, ResultArt::FRAME_GUIDE},
    {MSGBOX_GUIDE_B, RES_PZX_MYL_MAIN, ResultArt::FRAME_GUIDE},
    {MSGBOX_LEAGUE_TEAMS, RES_PZX_MYL_MAIN, ResultArt::FRAME_GUIDE},
    {MSGBOX_TRAINING_RESULT, RES_PZX_MYL_MAIN, ResultArt::FRAME_TRAINING},
    {MSGBOX_EVENT_RESULT, RES_PZX_MYL_MAIN, ResultArt::FRAME_EVENT},
    {MSGBOX_JUDGE_RESULT, RES_PZX_MYL_MAIN, ResultArt::FRAME_JUDGEMENT},
    {MSGBOX_TEAM_RESULT, RES_PZX_MYL_MAIN, ResultArt::FRAME_TEAM},
    {MSGBOX_TEAM_EVENT_RESULT, RES_PZX_MYL_MAIN, ResultArt::FRAME_TEAM},
    {MSGBOX_TEAM_JUDGE_RESULT, RES_PZX_MYL_MAIN, ResultArt::FRAME_TEAM},
    {MSGBOX_ITEM_RESULT, RES_PZX_MYL_MAIN, ResultArt::FRAME_ITEM},
    {MSGBOX_NET_WAIT, RES_PZX_LOADING, WaitArt::FRAME_WAIT},
    {MSGBOX_NOTICE, RES_PZX_MAIN_SUBMENU, NoticeArt::FRAME_NOTICE},
    {MSGBOX_MISSION_RETRY, RES_PZX_RACE_MAIN, RetryArt::FRAME_RETRY, RetryArt::BOX_RETRY_OPENING},
    {MSGBOX_ACE_SKILL, RES_PZX_MYL_MAIN, SkillArt::FRAME_LEARN},
    {MSGBOX_SKILL_EQUIP, RES_PZX_MYL_MAIN, SkillArt::FRAME_EQUIP},
    {MSGBOX_PLAYER_UPGRADE, RES_PZX_MYL_MAIN, UpgradeArt::FRAME_UPGRADE},
};

bool isTextEntry(int kind) {
    return kind == MSGBOX_INPUT_ID || kind == MSGBOX_INPUT_GROUP || kind == MSGBOX_INPUT_NAME;
}

/// Such a question starts on "no".
bool erasesData(int purpose) {
    return purpose == Purpose::MY_LEAGUE_OVERWRITE || purpose == Purpose::SEASON_OVERWRITE ||
           purpose == Purpose::CUP_OVERWRITE || purpose == Purpose::NAMES_RESET;
}

// Searches downwards from the last skill, so with only 0 and 2 learnable it gives 2. It stops at 0
// without testing it, which leaves the cursor on a valid item even when nothing can be learned.
int highestLearnableSkill() {
    MyLeaguePlayer& player = CScSaveMgr::instance().m_myLeague.player;
    int skill = kSuperShotCount - 1;
    while (skill > 0 && !player.AceSkillCanLearn(skill)) {
        --skill;
    }
    return skill;
}

// Replaces the first marker only: "%d of %d" filled with 3 gives "3 of %d". The text is not used
// as a format, so other percent signs stay as they are. Null counts as empty.
std::string filledIn(const char* text, std::string_view marker, const std::string& filling) {
    std::string result = text ? text : "";
    if (const size_t place = result.find(marker); place != std::string::npos) {
        result.replace(place, marker.size(), filling);
    }
    return result;
}

// Returns a reference, so the getter and the setter share it. Each layer has its own purpose,
// which lets a second box open without overwriting that of the first.
int& purposeOf(BoxLayer layer) {
    CScProtocol& protocol = CScProtocol::instance();
    return layer == BOX_LAYER_FIRST ? protocol.m_nPopupPurpose : protocol.m_nPopupPurpose2;
}

}  // namespace

int CScPopUpMgr::purpose() const {
    return purposeOf(m_layer);
}

void CScPopUpMgr::setPurpose(int purpose) {
    purposeOf(m_layer) = purpose;
}

// The order matters. The kind is set first because the later steps depend on it, the choices are
// mounted before prepareKind moves their cursor, and the counter is zeroed before prepareKind may
// give it another start.
void CScPopUpMgr::MessageBox(int kind, const char* text) {
    m_open = true;
    m_openCounter = 0;
    m_kind = kind;
    m_result = MSGBOX_RESULT_NONE;
    m_answered = false;
    // A null text leaves the previous one in place. A long one is cut between characters, never
    // inside a letter.
    if (text) {
        m_text = std::string(text, wholeCharacterBytes(text, kLongestText));
    }
    mountChoices();
    if (!placePicture()) {
        placeTextBox(text ? m_text.c_str() : nullptr);
    }
    prepareKind();
}

void CScPopUpMgr::MessageBox(int kind, const char* text, int number) {
    // filledIn turns a null text into an empty one, so unlike the plain call this replaces the old
    // text even then.
    MessageBox(kind, filledIn(text, "%d", CScMenuUtility::itoa2(number)).c_str());
}

void CScPopUpMgr::MessageBox(int kind, const char* text, const char* word) {
    MessageBox(kind, filledIn(text, "%s", word ? word : "").c_str());
}

// Reading the result also closes the box, even when no answer has been given yet, so call it only
// when the box is done. The result itself stays until the next box opens.
int CScPopUpMgr::GetResult() {
    m_open = false;
    return m_result;
}

void CScPopUpMgr::mountChoices() {
    const auto inRow = [this](int count) {
        m_choices.MountKey(count, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    };
    const auto inColumn = [this](int count) {
        m_choices.MountKey(1, count, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    };
    if (hasTwoButtons()) {
        inRow(2);
    } else if (m_kind == MSGBOX_ACE_SKILL || m_kind == MSGBOX_SKILL_EQUIP) {
        inRow(kSuperShotCount);
    } else if (m_kind == MSGBOX_NOTICE) {
        // At least one column, so that the grid has an item even when there are no notices.
        inRow(std::max(CScProtocol::instance().m_online.notices.count(), 1));
    } else if (m_kind == MSGBOX_PLAYER_UPGRADE) {
        inColumn(Tag_Sea_PlayerUp::kAbilityCount + 1);
    } else {
        // A text entry has two rows, the field above and the confirming row below; a plain message
        // has just one item.
        inColumn(isTextEntry(m_kind) ? 2 : 1);
    }
}

bool CScPopUpMgr::hasTwoButtons() const {
    return m_kind == MSGBOX_YESNO || m_kind == MSGBOX_CHOICE2 || m_kind == MSGBOX_ITEM_CHOICE ||
           m_kind == MSGBOX_MISSION_RETRY;
}

// Sizes the box from its text and centres it. Two lines measuring 20 make it 270 by 94, and around
// a menu centre of (200, 115) its corner is (65, 68). Text that is not centred then starts at
// (-115, -22) from the menu centre. The box is kept in screen coordinates, the text corner
// relative to the centre.
void CScPopUpMgr::placeTextBox(const char* text) {
    // A text entry reserves a fixed three lines, whatever its message holds.
    const int lines = isTextEntry(m_kind) ? kTextEntryLines : GetJump(m_text.c_str());
    const int width = GetMaxLength(text) < kLeastWideMeasure ? kNarrowBox : kWideBox;
    const int height = kHeightWithoutText + kHeightOfLine * lines;
    const TGXPOINT centre = menuCentre();
    SetRect(centre.x - width / 2, centre.y - height / 2, width, height);

    // Centred lines may use the wide box's room in both. Others would start outside the narrow one.
    const bool centred = m_text.find("!C") != std::string::npos;
    // An item choice lifts its text by twice the usual amount.
    const int rise = m_kind == MSGBOX_ITEM_CHOICE ? 2 * kTextRise : kTextRise;
    m_textCorner = makePoint(kTextMargin - (centred ? kWideBox : width) / 2,
                             -kHeightOfLine * lines / 2 - rise);
}

// False means that the kind has no picture and the caller must size the box by its text.
bool CScPopUpMgr::placePicture() {
    const Picture* picture =
        std::find_if(std::begin(kPictures), std::end(kPictures),
                     [this](const Picture& row) { return row.kind == m_kind; });
    if (picture == std::end(kPictures)) {
        return false;
    }
    const MenuLayout layout(picture->package, picture->frame);
    m_rect = toScreen(layout.box(picture->openingBox));
    // Only the two guides take a text corner from their frame; for the other pictures m_textCorner
    // is left as it was.
    if (m_kind == MSGBOX_GUIDE || m_kind == MSGBOX_GUIDE_B) {
        const TGXRECT text = layout.box(ResultArt::BOX_GUIDE_TEXT);
        m_textCorner = makePoint(text.x, text.y);
    }
    return true;
}

// For a yes/no box the purpose is read while the box opens, so it has to be set beforehand for the
// cursor to start on the right answer.
void CScPopUpMgr::prepareKind() {
    if (m_kind == MSGBOX_CHOICE2 ||
        (m_kind == MSGBOX_YESNO && erasesData(CScProtocol::instance().m_nPopupPurpose))) {
        m_choices.moveToItem(1);
    } else if (m_kind == MSGBOX_ACE_SKILL) {
        m_choices.moveToItem(highestLearnableSkill());
    } else if (m_kind == MSGBOX_NET_WAIT) {
        // A waiting box starts its counter part of the way along and slows the application to
        // about three ticks a second.
        m_openCounter = kNetWaitOpenCounter;
        CSStartUp::instance().m_interval = kNetWaitTickMs;
    } else if (m_kind == MSGBOX_NOTICE) {
        showNotice(0);
    } else if (isTextEntry(m_kind)) {
        prepareTextEntry();
    }
}

void CScPopUpMgr::showNotice(int index) {
    const CScProtocol& protocol = CScProtocol::instance();
    CScCommonUI::SetHelpChar(protocol.m_online.notices.text(index));
    // The step count is read after SetHelpChar has been given the notice, so that the scroll rows
    // fit this text and not the one before.
    m_scroll.MountKey(1, protocol.m_help.stepCount, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
}

// Counts the lines a text will take: one to begin with, one more for each "!N", and one for a line
// that is too long. "AB!NCD" gives 2; a null or empty text gives 1.
int CScPopUpMgr::GetJump(const char* text) {
    const std::string_view bytes = text ? text : "";
    int lines = 1;
    int count = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        // The test is for equality, so a line adds at most one wrap however long it is. Without a
        // mark, 49 bytes still count as one line and 50 as two, because the loop stops before the
        // last byte.
        lines += ++count == kLongestUnwrappedLine + 1 ? 1 : 0;
        if (bytes.substr(i, kLineEnd.size()) == kLineEnd) {
            ++lines;
            count = 0;
        }
    }
    return lines;
}

int CScPopUpMgr::GetMaxLength(const char* text) {
    if (!text) {
        // Just reaches the limit, so a box without a text is wide.
        return kLeastWideMeasure;
    }
    std::string_view rest = text;
    if (rest.find(kLineEnd) == std::string_view::npos) {
        // One less than the size, so an unmarked text of 33 bytes still gets the narrow box and
        // one of 34 the wide.
        return std::max(static_cast<int>(rest.size()) - 1, 0);
    }
    size_t longest = 0;
    for (size_t end = 0; (end = rest.find(kLineEnd)) != std::string_view::npos;) {
        // A line is measured together with its mark, so "ABCD!N" counts 6. The position is
        // relative to what is left, as each measured line is removed from the front.
        longest = std::max(longest, end + kLineEnd.size());
        rest.remove_prefix(end + kLineEnd.size());
    }
    return static_cast<int>(longest);
}

// Reads two characters as a hexadecimal byte: "1F" gives 1 * 16 + 15 = 31. Letters must be
// capitals from A to F, and both characters must be there, as neither is checked.
int CScPopUpMgr::GetCharHexToInt(const char* two) {
    const auto valueOf = [](uint8_t digit) {
        return digit >= '0' && digit <= '9' ? digit - '0' : digit - 'A' + 10;
    };
    return valueOf(two[0]) * 16 + valueOf(two[1]);
}
