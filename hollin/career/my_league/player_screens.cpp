// The screens that show the created player: his card, his belongings and his records.

#include <algorithm>

#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MenuState;

constexpr int kMostShown = 999;
// The low 14 bits of a tip key hold the slot, and the kind starts at bit 16. Bits 14 and 15 belong
// to neither and are dropped.
constexpr int kSlotBits = 0x3FFF;
constexpr int kKindShift = 16;

// Columns of the skill table. The second name stands after the effect in the table but is shown
// before it, so the numbers do not follow the order of the text.
enum SkillColumn : int {
    SKILL_COLUMN_NAME = 0,
    SKILL_COLUMN_EFFECT = 1,
    SKILL_COLUMN_SECOND_NAME = 2,
};

// Ties a cell of the item grid to what it shows. It is needed because both rows of the grid mix
// equipment with permanent items, so the group cannot be worked out from the cell number.
struct GroupSlot {
    int group;
    int slot;
};

/// The item grid's ten cells, row by row.
constexpr GroupSlot kItemCells[] = {{GROUP_TRAINING_EQUIPMENT, 0}, {GROUP_TRAINING_EQUIPMENT, 1},
                                    {GROUP_PERMANENT_ITEMS, 0},    {GROUP_PERMANENT_ITEMS, 1},
                                    {GROUP_PERMANENT_ITEMS, 2},    {GROUP_TRAINING_EQUIPMENT, 2},
                                    {GROUP_TRAINING_EQUIPMENT, 3}, {GROUP_PERMANENT_ITEMS, 3},
                                    {GROUP_PERMANENT_ITEMS, 4},    {GROUP_PERMANENT_ITEMS, 5}};
constexpr int kReturnCell = 7;  ///< Where the cursor comes back from the skills.

/// Of the touch list: four pieces of equipment, six items, six plus and six minus skills.
constexpr int kGroupStarts[] = {0, 4, 10, 16, 22};

using MyLeagueSave::career;

// Only the upper end is limited; a negative value would pass through unchanged.
int capped(int value) {
    return std::min(value, kMostShown);
}

// Multiplies before it divides, so the fraction is cut only at the end: 7 goals from 30 shots give
// 700 / 30 = 23. A year without shots or passes gives 0 and not a division by zero.
int percent(int part, int whole) {
    return whole == 0 ? 0 : part * 100 / whole;
}

}  // namespace

// The column numbers have to keep the order of the heading frames that initRecords lists, since
// heading and figure are matched by number alone. An unknown column gives 0.
int CScMenuMyLeague::GetMyInfo(int year, int column) {
    const YearlyPlayerRecords& records = career().playerRecords;
    switch (column) {
        case 0:
            return capped(records.goals.of(year));
        case 1:
            return capped(records.assists.of(year));
        case 2:
            return capped(records.games.of(year));
        case 3:
            // The two rates are not stored but worked out on each call from the year's totals:
            // goals per shot here, completed passes per pass in the next column.
            return capped(percent(records.goals.of(year), records.shots.of(year)));
        case 4:
            return capped(percent(records.completedPasses.of(year), records.passes.of(year)));
        case 5:
            return capped(records.fouls.of(year));
        case 6:
            return capped(records.yellowCards.of(year));
        case 7:
            return capped(records.redCards.of(year));
        default:
            return 0;
    }
}

int CScMenuMyLeague::GetTeamInfo(int year, int column) {
    constexpr int kTeamColumns = 6;
    if (column < 0) {
        return 0;
    }
    if (column >= kTeamColumns) {
        return capped(column);
    }
    // teamFigure may have no figure to give; that shows as 0.
    return capped(teamFigure(career().teamRecords.of(year), column).value_or(0));
}

// Appends to `text` and never clears it, so the caller can put a prefix in front. An empty slot or
// an unknown kind leaves the text as it was. For example, key 262146 is 4 * 65,536 + 2: kind 4, a
// plus skill, in slot 2.
void CScMenuMyLeague::GET_ITEMNSKILL_TIP_STRING(std::string& text, int key) {
    const MyLeaguePlayer& me = career().player;
    const int kind = key >> kKindShift;
    const int slot = key & kSlotBits;
    // A slot beyond the end of its array reads as kEmptySlot, so no key can reach outside the
    // array. The mask has already ruled out negative slots.
    const auto slotOf = [slot](const auto& slots) {
        return slot < static_cast<int>(slots.size()) ? slots[slot] : kEmptySlot;
    };
    const auto addItem = [&text](int id) {
        if (id != kEmptySlot) {
            text += std::string(menuText(RES_XLS_ITEM, ITEM_COLUMN_NAME, id)) + " : " +
                    menuText(RES_XLS_ITEM, ITEM_COLUMN_DESCRIPTION, id);
        }
    };
    const auto addSkill = [&text](int row) {
        text += std::string(menuText(RES_XLS_SKILL_BASE, SKILL_COLUMN_NAME, row)) + ' ' +
                menuText(RES_XLS_SKILL_BASE, SKILL_COLUMN_SECOND_NAME, row) + " : " +
                menuText(RES_XLS_SKILL_BASE, SKILL_COLUMN_EFFECT, row);
    };
    switch (kind) {
        case TIP_TRAINING_EQUIPMENT:
            return addItem(slotOf(me.trainingEquipment));
        case TIP_PERMANENT_ITEM:
            return addItem(slotOf(me.permanentItems));
        case TIP_PLUS_SKILL:
            if (const int skill = slotOf(me.plusSkills); skill != kNoSkill) {
                addSkill(skill);
            }
            return;
        case TIP_MINUS_SKILL:
            if (const int skill = slotOf(me.minusSkills); skill != kNoSkill) {
                // Minus skills are stored counting from 0, but their rows in the table follow
                // those of the plus skills, hence the shift. The drawing of the belongings applies
                // the same one.
                addSkill(skill + kSkillsOfEachSign);
            }
            return;
        default:
            return;
    }
}

void CScMenuMyLeague::INIT_HANDLE_MYL_MYINFO() {
    openModeScreen(MYL_MYINFO);
    CScProtocol::instance().showSoftKeys(true, false);
    CScCommonUI::instance().SetStatRect(0, 0, 0, 0);
    // Forgets which warnings were shown, so each visit to the card gives them again. It has to
    // come before LowChecker, which reads and sets those marks.
    m_card = {};
    LowChecker();
}

// Opens at most one box per call, for the first reduction that is not yet warned of. The answer to
// that box calls this again, which makes a chain: with low morale and an injury, the morale box
// opens on entry, the injury box after its answer, and the next call finds nothing and ends the
// chain.
void CScMenuMyLeague::LowChecker() {
    const MyLeaguePlayer& me = career().player;
    // The box fills in each percent itself: its texts have a sign after the number.
    const std::pair<int, const char*> warnings[] = {
        {me.LowerFighting(), "!CLack of morale, has caused abilities to be reduced by %d%."},
        {me.LowerStat1(), "!CA cold has reduced abilities by %d%."},
        {me.LowerStat2(), "!CFood poisoning has reduced abilities by %d%."},
        {me.LowerStat3(), "!CAn injury has reduced abilities by %d%."},
    };
    for (size_t warning = 0; warning < std::size(warnings); ++warning) {
        // Inside the loop `percent` is the reduction of this entry and hides the function of that
        // name above.
        const auto [percent, text] = warnings[warning];
        if (percent != 0 && !m_card.warned[warning]) {
            // Marked as soon as it is shown; otherwise the answer would bring up the same warning
            // without end.
            m_card.warned[warning] = true;
            firstBox().show(Purpose::ABILITY_WARNING, MSGBOX_OK, text, percent);
            return;
        }
    }
}

// An open box takes the key before the screen does, so Back cannot leave the card while a box is
// up. Only the answer to an ability warning leads on to the next warning.
void CScMenuMyLeague::EVENT_HANDLE_MYL_MYINFO() {
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
        if (answer && answer->purpose == Purpose::ABILITY_WARNING) {
            LowChecker();
        }
    } else if (secondBox().isOpen()) {
        secondBox().feed(m_key);
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key == MC_KEY_HASH) {
        firstBox().show(Purpose::SUPER_SHOT_LIST, MSGBOX_SKILL_EQUIP);
    }
}

void CScMenuMyLeague::INIT_HANDLE_MYL_MYITEMNSKILL() {
    // The sizes have to fit the contents: 5 by 2 for the ten cells of kItemCells, and 3 by 4 for
    // six plus and six minus skills.
    m_mainGrid.MountKey(5, 2, KEYPAD_DIRECTIONS, 0);
    m_secondGrid.MountKey(3, 4, KEYPAD_DIRECTIONS, 0);
    m_touchGrid.MountKey(1, 30, KEYPAD_NONE, 0);
    openModeScreen(MYL_MYITEMNSKILL);
    CScProtocol::instance().showSoftKeys(true, false);
    m_belongings = {};
    CScCommonUI::SetBottomPopAni(true);
}

void CScMenuMyLeague::EVENT_HANDLE_MYL_MYITEMNSKILL() {
    // Kept to see below whether the cursor really moved; the tip at the bottom pops up anew only
    // then.
    const Belongings before = m_belongings;
    // A touch goes before a key: when both arrive in one pass, the key is not looked at.
    if (const int touched = CBBGTouchMgr::instance().takeTouchedItem();
        touched != CBBGTouchMgr::kNoIndex) {
        touchBelonging(touched);
    } else if (m_key == MC_KEY_BACK) {
        return leaveScreen();
    } else if (m_key != MC_KEY_NONE) {
        keyBelongings();
    }
    if (before.group != m_belongings.group || before.slot != m_belongings.slot ||
        before.inSkills != m_belongings.inSkills) {
        CScCommonUI::SetBottomPopAni(true);
    }
}

// Joins the two grids into one field. Down on the last item row goes to the first skill, and Up on
// the first skill row goes back to kReturnCell. These two crossings skip KeyPressed, so the grid
// being left keeps its place.
void CScMenuMyLeague::keyBelongings() {
    const int key = m_key;
    if (!m_belongings.inSkills) {
        if (key == MC_KEY_DOWN && m_mainGrid.m_row == m_mainGrid.m_rows - 1) {
            m_belongings.inSkills = true;
            m_secondGrid.moveToItem(0);
        } else if (key == MC_KEY_UP || key == MC_KEY_DOWN || key == MC_KEY_LEFT ||
                   key == MC_KEY_RIGHT) {
            CScCommonUI::SetDirection(key);
            m_mainGrid.KeyPressed(key);
        }
    } else if (key == MC_KEY_UP && m_secondGrid.m_row == 0) {
        m_belongings.inSkills = false;
        m_mainGrid.moveToItem(kReturnCell);
    } else if (key == MC_KEY_UP || key == MC_KEY_DOWN || key == MC_KEY_LEFT ||
               key == MC_KEY_RIGHT) {
        CScCommonUI::SetDirection(key);
        m_secondGrid.KeyPressed(key);
    }
    followBelongingsCursor();
}

// Works out group and slot from the grid that has the cursor. With six skills of each sign, skill
// cell 8 is slot 2 of the minus skills, since 8 % 6 = 2.
void CScMenuMyLeague::followBelongingsCursor() {
    if (m_belongings.inSkills) {
        const int skill = m_secondGrid.item();
        m_belongings.group = skill < kSkillsOfEachSign ? GROUP_PLUS_SKILLS : GROUP_MINUS_SKILLS;
        m_belongings.slot = skill % kSkillsOfEachSign;
    } else {
        const GroupSlot cell = kItemCells[m_mainGrid.item()];
        m_belongings.group = cell.group;
        m_belongings.slot = cell.slot;
    }
}

void CScMenuMyLeague::touchBelonging(int entry) {
    // Finds the first start that is greater than the entry and steps back by one. Entry 12 stops
    // at 16, index 3, so it is in group 2, the plus skills, at slot 12 - 10 = 2. The last start,
    // 22, only marks the end: entry 22 comes out as group 4 and is turned away below.
    const int group =
        static_cast<int>(std::upper_bound(std::begin(kGroupStarts), std::end(kGroupStarts), entry) -
                         std::begin(kGroupStarts)) -
        1;
    if (entry < 0 || group < 0 || group > GROUP_MINUS_SKILLS) {
        return;
    }
    const int slot = entry - kGroupStarts[group];
    m_belongings.group = group;
    m_belongings.slot = slot;
    m_belongings.inSkills = group >= GROUP_PLUS_SKILLS;
    if (m_belongings.inSkills) {
        // The grid's cursor is moved along with the touch, so the next direction key goes on from
        // the touched place.
        CScCommonUI::ExSetPos(&m_secondGrid,
                              slot + (group == GROUP_MINUS_SKILLS ? kSkillsOfEachSign : 0));
        return;
    }
    // The cells do not follow the order of the groups, so the right one has to be searched for:
    // permanent item 3, for instance, is in cell 7.
    for (int cell = 0; cell < static_cast<int>(std::size(kItemCells)); ++cell) {
        if (kItemCells[cell].group == group && kItemCells[cell].slot == slot) {
            CScCommonUI::ExSetPos(&m_mainGrid, cell);
        }
    }
}

// The frame's boxes follow the order of the touch list, so one table of starts serves both ways:
// permanent item 2 is box 4 + 2 = 6 after the first, and a touch on entry 6 leads back to it.
int CScMenuMyLeague::belongingBox(int group, int slot) {
    return MyLeagueArt::BELONGINGS_FIRST_SLOT + kGroupStarts[group] + slot;
}

void CScMenuMyLeague::initRecords(int columns) {
    // Starts from the team's headings and replaces title, label and figures for the player's
    // sheet. The number of columns alone tells the two apart, so the two counts must stay
    // different.
    RecordHeadings headings = teamRecordHeadings();
    if (columns == kPlayerRecordColumns) {
        headings.title = RecordArt::FRAME_PLAYER_RECORDS_TITLE;
        headings.label = MyLeagueArt::FRAME_NICKNAME_HEADING;
        headings.figures.clear();
        for (int column = 0; column < columns; ++column) {
            headings.figures.push_back(MyLeagueArt::FRAME_PLAYER_HEADING + column);
        }
    }
    constexpr int kYearsOfOnePage = 10;
    // The table is told whether the career has outgrown one page: false up to year 10, true from
    // year 11.
    m_records.open(std::move(headings), career().player.year > kYearsOfOnePage);
}

void CScMenuMyLeague::keyRecords(int /*columns*/) {
    m_records.handleKey(m_key);
}
